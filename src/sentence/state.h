#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct SentenceState
{
    // The current sentence, 1-based.
    int f = 1;
    // The sentence last made current; the loader makes it current when a lesson opens. The
    // settings file stores it as field 2, where it is called SenIndex.
    int ShownSentenceNumber = 1;
    int& SenIndex = ShownSentenceNumber;

    // Start and end of the current sentence in the recording: the record's texts (seconds) with
    // the default engine, the numbers times 1000 (milliseconds) with the backup engine.
    QString S1;
    QString S2;
    QString S3;                 // the sentence note
    QString S4;                 // the stored dictation score; empty while not dictated
    // The current sentence's length in milliseconds, at most 20000.
    double ReadInterval = 0;

    // The full-text token just before the current sentence's first token (its previous
    // sentence's end token, 0 for the first sentence).
    int SenTokenBase = 0;
    // The sentence's start and end in seconds, as the timing editor finds them in the record.
    QString EditStartTime;
    QString EditEndTime;

    // The records that merging the current sentence with its next or its previous one writes.
    QString NextSaveSen;
    QString LastSaveSen;
    // The shown sentence's study key: NodeIndex followed by ShownSentenceNumber, no separator.
    QString ShownSentenceKey;

    // The source of the notebook entry shown last, and the source whose recording is open
    // (course followed by lesson number).
    QString NoteCurrentBook;
    QString NoteLessonIndex;
    QString LastSen;

    // Tokens and words of the current sentence, and the width of its subtitle row (twips).
    int SenWordCount = 0;
    int SenWriteWordCount = 0;
    int& SenTestWordCount = SenWriteWordCount;
    float SubtitleWidth = 0;
    // The word label last pressed and the one last passed over on the sentence-study panel.
    int SenCurrentWord = 0;
    int LastHoverWordIndex = 0;
};
