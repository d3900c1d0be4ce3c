#pragma once

class Form1;

// Lesson editing: sentences, word markup, splits and merges, and the sentence-timing editor.
class Editing
{
public:
    explicit Editing(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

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

    // Commits the word card's headword box into the current sentence's word token; it comes with
    // the word-markup editing.
    void LostFocus5() {}

private:
    bool WriteTimingIntoRecord();
    bool StoreBoxTimes(int n);

    Form1& w;
};
