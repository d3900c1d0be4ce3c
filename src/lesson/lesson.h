#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "common/text_file.h"
#include "lesson/formats.h"

class Form1;
namespace platform {
class Windowless;
}

// Lesson files: opening a lesson with its study list (LoadData), the lesson loader (msx) and
// saving a lesson (SaveData).
class Lesson
{
public:
    explicit Lesson(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Opens lesson LessonIndex of CurrentBook (node NodeIndex) at sentence ShownSentenceNumber,
    // bringing the course's study list up to date around the loader.
    void LoadData();
    // The lesson loader: builds every view of the lesson and shows its current sentence; a
    // missing lesson file returns to the previous lesson. Filtered views call it with
    // CurrentKeyMode set and their text in LessonData.
    void msx();
    // Writes the open lesson back: completion and average into the study list, then the lesson
    // file. Writers change BasicLabel only; while a filtered view is shown the records reach the
    // whole lesson through FilterIndex. True when the lesson file was written.
    bool SaveData();
    // Saves StudyListData as the study list of the course that is open.
    bool SaveStudyList();

    // The media rules and the film-course test, for every subsystem that asks.
    LessonMedia MediaOf(const QString& title, int n) const;
    bool IsFilmCourse(const QString& title) const;
    // The sentence player let go of the file at path, which did not open in time: the open
    // lesson's recording, or a notebook sentence's, is told as a missing one is.
    void RecordingNotOpened(const QString& path);
    bool IsVideoLesson(const QString& title, int n) const;

    QString LessonTitle() const;
    // The tallies of the tests counted from the lesson text again, with their pass labels: a
    // new-word mark set or taken away changes what the word tests count.
    void RecountTestPanels();
    // Reads the target notebook NoteBookIndex into NotebookData: "*" when it has no file.
    void LoadNotebookHolder();
private:
    // Opening (leaving the open lesson, study list, first-study date, pass counters, exam panel).
    bool LeavingForAnother() const;
    void LoadStudyList();
    void RecordFirstStudyDate();
    void ShowPassCounters(const QString& record);
    void ShowStudyPass(const QString& record);
    void ShowExamPanel(const QString& record);
    QString StudyListPath(const QString& course) const;

    // The loader's entry steps and its two branches.
    void EntrySteps();
    enum class FileState { Found, Missing, Unreadable, TooLong };
    FileState FindLessonFile(QString& text);
    void MissingLesson(FileState state);
    void TellLessonRefused(FileState state);
    // Why a lesson without its file opens nothing: the empty notebook, the empty self-built textbook
    // (whose adding window then opens) or a course whose lessons are not installed.
    void ShowWhyTheLessonIsMissing();
    void LoadingSteps(const QString& fileText);
    void ResetTextPages();
    void InitialNavigation();

    // Lesson text, recording and counters.
    void ReadLessonText(const QString& fileText);
    void OpenWrongWordFile();
    void OpenRecording();
    void StartVoiceDownload();
    // A missing recording of the open lesson is told: an ordinary course's MP3 is downloaded.
    void TellRecordingMissing(const LessonMedia& media);
    void FillTitleLabels();
    void ReadResultsList();
    void CountLessonMarks();
    void FillDictationStrip();
    void FillDictationAverages();

    // Per-sentence controls and the full-text tokens.
    void ResetSentenceSets();
    void ResetWordLabels();
    void BuildSentences();
    void CreateSentenceSet(int n);
    void FillSentenceSet(int n, const QString& record, int& k);
    void BuildTokens(int n, const QStringList& tokens, int& k);
    void MarkKeySentence(int endToken);
    void GrowPanelWordArrays();
    void KeepWholeLesson();
    void MapFilteredView();

    // The closing steps.
    void ClosingSteps();
    void FixLessonEnd();
    void RestoreModeViews();
    void SetNumbersOrIcons();
    void SetCourseMenus();
    void PlaceFirstRow();
    void RestoreWindowAndVideo();
    void FillListenChoiceList();

    QString LessonPath(const QString& course, int n, const QString& extension) const;
    bool BackupEngine() const;
    static bool SaveRichTextOnce(WrittenFile& saved, const QString& path, const QString& text);

    Form1& w;
    WrittenFile saved_;            // the lesson file
    WrittenFile savedStudyList_;   // the course's study list
    // Controls to bring to the front once the sentence pass is done, in the order asked.
    std::vector<platform::Windowless*> raised_;
};
