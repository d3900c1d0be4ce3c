#pragma once

#include <QString>
#include <QStringList>

#include "editing/edit_target.h"
#include "wordcard/word_library.h"

class Form1;

// Lesson editing: sentences, word markup, splits and merges, and the sentence-timing editor.
class Editing
{
public:
    explicit Editing(Form1& w) : w(w) {}
    void connect();              // gives the panel's and the menus' events to the handlers

    // The English field of a sentence record built from plain English (see BuildSentenceMarkup in
    // markup_builder.h). Record separators typed or pasted are kept as their full-width forms.
    // Phrases come from the word library (the lesson editors) or the phrase library (the
    // add-sentence window); base forms always from the word library.
    enum class Phrases { FromWordLibrary, FromPhraseLibrary };
    QString BuildSentenceMarkup(const QString& english, Phrases phrases = Phrases::FromWordLibrary);

    // "句子编辑": 0 "修改句子", 1 "拆分句子", 2 "合并句子" (its submenu), 3 "删除句子".
    void SenEdit_Click(int Index);
    // "合并句子": 0 with the previous sentence, 1 with the next one.
    void TwoSen_Click(int Index);

    // The sentence editor "句子修改" (Form6): opened on the current sentence, centred on the main
    // window; "确定" stores its English and Chinese into that sentence.
    void OpenSentenceEditor();
    void StoreEditedSentence();

    // Joins the current sentence with the next or the previous one of the whole lesson (the
    // records the sentence presentation prepared), saves the lesson and reads it again at the
    // joined sentence. In a filtered view a neighbour the view does not show is not joined: the
    // learner is told.
    void NextSaveAdd();
    void LastSaveAdd();
    // Deletes the current sentence; the lesson's only sentence takes the lesson file with it and
    // the default lesson opens. message closes it ("已将当前句从本课删除" for SenDel).
    void SenDel();
    void DeleteCurrentSentence(const QString& message);

    // The sentence splitter "句子拆分" (Form12): the cut time from the player, and the split.
    void TakeCutTime();
    void SplitSentence();
    // The phrase adder "添加词组" (Form13), opened from the word card's menu over the current
    // sentence: the bracketed words become one token.
    void OpenPhraseAdder();
    void AddPhrase();

    // The current word's phrase token split into words (from the word card, or from the new-word
    // list after CutListSet has made the row's word current).
    void CutWord();
    void CutListSet();
    // Commits the word card's headword box into the current sentence's word tokens.
    void LostFocus5();

    // The whole lesson's place of sentence n of the open view (the key-sentence view shows some
    // of them), and the sentence the learner works on now as an editing window's target.
    int WholeIndex(int n) const;
    EditTarget CurrentTarget() const;
    // The whole lesson's records as held, in order; in a filtered view the shown records stand
    // at their places among the kept ones. WholeRecord(i) is the i-th of them (1-based, empty
    // past the ends), WholeCount their number.
    QStringList WholeRecords() const;
    QString WholeRecord(int whole) const;
    int WholeCount() const;
    // The open view's number of the whole lesson's sentence `whole`, 0 when the view hides it.
    int ShownPlace(int whole) const;
    // Writes the records as the open lesson's file; a failed write is told every time and leaves
    // the file as it was. True when written.
    bool WriteLessonRecords(const QStringList& records);
    // Opens the lesson again at sentence n.
    void ReloadAt(int n);
    // The target's record in the whole lesson, or false with a message when the open lesson no
    // longer holds that sentence.
    bool TargetRecord(const EditTarget& target, QString& record);
    // Writes the target's new record into the lesson file and, once written, into the records the
    // main window holds, without opening the lesson again. False, nothing changed, when unsaved.
    bool StoreTargetRecord(const EditTarget& target, const QString& record);

    // The sentence-timing editor "语音调整" (Picture7(kTimingEditor)): the start box Text1(kTimingStartBox), the end box
    // Text1(kTimingEndBox), the batch amount Text1(kTimingBatchBox).
    // The start (0) or end (1) box moved by delta seconds; nothing else changes.
    void StepTimingBox(int box, double delta);
    // "开始点：" (Label1 124) and "结束点：" (123): the player's position into the box, both
    // boxes into the record, the lesson saved.
    void TakeTimingPoint(int index);
    // "朗读": the sentence plays with the edited times, which are then stored.
    void PlayEditedTiming();
    // "保存": both boxes into the record and the lesson saved.
    void SaveEditedTiming();
    // "修改": every sentence from the current one to the last shifted by the batch amount.
    void ShiftLaterTimings();
    // "批量调节>>" uncovers the batch row; "×" closes the editor.
    void ShowBatchRow();
    void CloseTimingEditor();

private:
    bool WriteTimingIntoRecord();
    bool StoreBoxTimes(int n);

    // The sentence's record with field 1 built from english and field 2 set to chinese, every
    // later field kept; false when the record has no second "#".
    bool RebuiltRecord(const QString& record, const QString& englishField, const QString& chinese, QString& out);
    // Replaces the whole lesson's records from index (1-based) through index + count - 1 with
    // the given ones and writes the lesson. False, nothing written, when unsaved.
    bool WriteReplacedRecords(int index, int count, const QStringList& with);
    QString LessonFilePath() const;
    // step -1 joins with the previous sentence, +1 with the next.
    void JoinWith(int step, const QString& joined);
    bool DeleteOnlySentence();
    // The sentence player's position in seconds, on either engine.
    double PlayerSeconds();
    // The typed cut time as a number strictly inside the sentence, or false with a message.
    bool CutTimeInside(const QString& typed, const QString& start, const QString& end, QString& cut);
    // The current sentence's record replaced, the lesson written and opened again at it, the
    // player paused. False when unsaved.
    bool RewriteCurrentRecord(const QString& record);

    Form1& w;
    WordLibraryIndex wordIndex_;
    WordLibraryIndex phraseIndex_;
};
