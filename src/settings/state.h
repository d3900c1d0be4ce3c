#pragma once

#include <QString>

#include <array>

// Variables of this subsystem, kept on Form1 under their own names.
struct SettingsState
{
    // The settings slots TM1 to TM99 (no TM54): option values kept as text, stored as fields 111
    // to 208 of the settings file (slot k is field 110 + k up to 53, 109 + k from 55). A slot the
    // file did not fill stays empty, which is not "0".
    // lesson of the self-built textbook chosen for adding sentences (PickIndex)
    QString TM1;
    // English voice index
    QString TM2;
    // English speaking rate
    QString TM3;
    // self-built textbook chosen for adding (PickBook)
    QString TM4;
    // batch-add layout: "0" English above Chinese, "1" Chinese above English
    QString TM5;
    // self-built textbook 1's name
    QString TM6;
    // self-built textbook 2's name
    QString TM7;
    // self-built textbook 3's name
    QString TM8;
    // "1" once sentences were added to a self-built textbook
    QString TM9;
    // end of full-text continuous play: "0" stop, "1" back to sentence 1, "2" next lesson
    QString TM10;
    // Chinese voice index
    QString TM11;
    // Chinese speaking rate
    QString TM12;
    // Chinese readings, "1" to "5"
    QString TM13;
    // Chinese reading after the English sentence: "1" on, "0" off
    QString TM14;
    // volumes: "0" by the course table, otherwise the learner's own
    QString TM15;
    // own sentence volume
    QString TM16;
    // own word volume
    QString TM17;
    // "1" once the voice-download notice was shown
    QString TM18;
    // normal window's Left, twips; "0" centres it
    QString TM19 = QStringLiteral("0");
    // normal window's Top
    QString TM20 = QStringLiteral("0");
    // normal window's Width
    QString TM21 = QStringLiteral("0");
    // normal window's Height
    QString TM22 = QStringLiteral("0");
    // "1" reveals the Chinese line while it is spoken
    QString TM23;
    // full-text continuous play: "1" on, "0" off
    QString TM24;
    // key sentences highlighted in the full text unless "0"
    QString TM25;
    // ordering pass mark in percent (OrderRightRes)
    QString TM26;
    // sentence-recall sub-mode "0", "1" or "2"
    QString TM27;
    // new words highlighted ("True"/"False")
    QString TM28;
    // "0" video picture shown, "1" closed; a first start without the field shows the picture, as
    // the video menu's own caption "关闭视频" says
    QString TM29 = QStringLiteral("0");
    // new-word colour to restore (LastWordColor)
    QString TM30;
    // sentence recall repeats a hovered word unless "0"
    QString TM31;
    // word filling of the dictation views (FillModeIndex)
    QString TM32;
    // word filling of the sentence fill-in (TheFillIndex)
    QString TM33;
    // word fill-in reads the word after spelling unless "0"
    QString TM34;
    // total of the daily distinct sentences
    QString TM35;
    // total of the daily distinct words
    QString TM36;
    // pause after a word sound, item 0 to 6 of "复读间隔"
    QString TM37;
    // self-built textbook 4's name
    QString TM38;
    // self-built textbook 5's name
    QString TM39;
    // word lists by "0" frequency or "1" level
    QString TM40;
    // key-sentence selector order: "0" lesson, "1" difficulty
    QString TM41;
    // study count at which a word is mastered (WordPassNum)
    QString TM42;
    // words spelled today (TodayWordCount)
    QString TM43;
    // sentences typed today (TodaySenCount)
    QString TM44;
    // words spelled, all days
    QString TM45;
    // sentences typed, all days
    QString TM46;
    // ordering passes of the lesson open at exit
    QString TM47;
    // word fill-in: "0" practice, "1" test
    QString TM48;
    // word levels shown in sentence recall unless "0"
    QString TM49;
    // word-level tip of word dictation ("1" on)
    QString TM50;
    // word levels in reverse dictation unless "0"
    QString TM51;
    // study counts shown in the text unless "0"
    QString TM52;
    // running exam score (TestNum)
    QString TM53;
    // "1" while an exam runs
    QString TM55;
    // the exam's saved menu state, "0" when none
    QString TM56;
    // Reserved slots: read and written back as they were.
    QString TM57, TM58, TM59, TM60, TM61, TM62, TM63, TM64, TM65, TM66;
    QString TM67, TM68, TM69, TM70, TM71, TM72, TM73, TM74, TM75, TM76;
    QString TM77, TM78, TM79, TM80, TM81, TM82, TM83, TM84, TM85, TM86;
    QString TM87, TM88, TM89, TM90, TM91, TM92, TM93, TM94, TM95, TM96;
    QString TM97, TM98;
    // "1" once a start-up has completed
    QString TM99;

    // SepPos[k]: the 1-based position of the k-th "/" of the settings line read at start-up, 0
    // when the line has fewer than k; entry 0 is unused.
    std::array<int, 209> SepPos{};

    // True when the settings file exists but could not be read whole: it is then never written
    // over. SetFileToldKept: the start told so already, and no save tells it again.
    bool SetFileUnreadable = false;
    bool SetFileToldKept = false;

    // Sentence numbers (non-zero) or speaker icons (0) in the lesson text.
    int ShowSenNum = 0;
    // Program starts so far.
    int UseNum = 0;
    // Passes of the ordering exercise in the open lesson.
    int OrderPassCount = 0;
    // Today's date as the settings line stores it ("yyyy-M-d"), the system's short date of today,
    // and the first day of use ("0" for today).
    QString LastDate;
    QString CurrentTime;
    QString FristDay = QStringLiteral("0");
    // Days of study from the first day of use, counting today.
    int StudyDate = 1;
    // 1 when the font "微软雅黑" is installed.
    int WinOrder = 0;
};
