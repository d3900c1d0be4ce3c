#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class Form1;

// The learner's five self-built textbooks: their menu, adding sentences, opening a textbook
// lesson at its last sentence, and deleting its sentences.
class SelfBooks
{
public:
    explicit SelfBooks(Form1& w) : w(w) {}
    void connect();              // gives the menus' events to the handlers

    // A course whose name holds "自建" is a self-built textbook.
    static bool IsSelfBuilt(const QString& course);
    // The textbook's lesson file, title list ("booklist") or results list ("Results"); empty
    // when the name cannot be a file name inside the program folder.
    static QString LessonPath(const QString& book, int lesson);
    static QString ListPath(const QString& folder, const QString& book);

    // "自建课本": 6 "添加句子", 7 "设置电子语音", 8 "添加真人语音", 10 "课程编辑", 11 "删除当前句子".
    void ytm_Click(int Index);
    // Places the English speech window in the middle of the screen and shows it.
    void ShowSpeechSettings();

    // Opens lesson PickIndex of PickBook in the full-text view at its last sentence and plays it
    // (an untimed sentence is spoken); the settings keep that node, sentence and mode.
    void OpenPick();
    // Deletes the open self-built lesson's current sentence.
    void PickDel();
    // The batch add window, the voice-making window and the course edit window, shown over the
    // main window.
    void ShowBatchWindow();
    void ShowVoiceMaker();
    void ShowCourseEdit();
    // "确定" of the course edit window: the open lesson's new title and the open textbook's new
    // name (without its mark). A refused name or a failed step is told, and nothing changes.
    bool RenameCourse(const QString& title, const QString& name);
    // The voice-making window's start and end boxes into the sentence it shows; the lesson saved.
    void SavePickSound();

    // One English sentence and its Chinese.
    using Pair = std::pair<QString, QString>;
    // Appends one untimed sentence per pair to lesson `lesson` of `book` (the file read again
    // first, created with the first sentence), then opens that lesson at its last sentence.
    // Empty English is refused with "请输入英文！"; an empty Chinese reads "暂无中文". False, with
    // the lesson file as it was, when nothing could be added; a failed read or save is told.
    bool AddSentences(const QString& book, int lesson, const std::vector<Pair>& pairs);
    // The record of a new sentence without times.
    QString NewSentenceRecord(const Pair& pair);

private:
    void ShowNewTitle(const QString& title, const QString& newTitle);
    void ShowNewBookName(const QString& newBook);

    Form1& w;
};
