#pragma once

#include <QString>

#include <vector>

// Variables of this subsystem, kept on Form1 under their own names.
struct LessonState
{
    // The lesson to open: course title, lesson number (1-based) and its node in the course tree.
    QString CurrentBook;
    int LessonIndex = 1;
    int NodeIndex = 0;
    // The last lesson that was found and loaded. A missing lesson file returns to it, and the
    // lesson file and study list are always saved to it, whatever the tree shows meanwhile.
    int PrevNodeIndex = 0;
    int PrevLessonIndex = 0;
    QString PrevBook;

    // The open lesson's text after the normalising replacements, and as it was read.
    QString LessonData;
    QString LastData;
    // Set by a filtered view around its call of the loader: LessonData then holds its text.
    bool CurrentKeyMode = false;
    // While a filtered view is shown: BasicLabel element n is the whole lesson's record
    // FilterIndex[n - 1], kept in Label2 elements 1 to FullSenCount.
    bool FilteredView = false;
    std::vector<int> FilterIndex;
    int FullSenCount = 0;

    // The open course's study list, its title list as last read, and its results list. A list
    // that exists but could not be read must not be written back.
    QString StudyListData;
    bool StudyListUnreadable = false;
    QString BookListData;
    QString LessonResultsData;
    bool ResultsListUnreadable = false;
    // The target notebook lesson (the notebook commands append to it) and the open lesson's
    // wrong-word list ("$" and one "$"-closed entry per word).
    QString NotebookData;
    // True while the target notebook's file exists but could not be read: it is never written.
    bool NotebookUnreadable = false;
    QString WrongWordData;
    // True while the open lesson's wrong-word file exists but could not be read whole: it is
    // never written, until the lesson is opened again.
    bool WrongWordUnreadable = false;

    // Full path of the open recording.
    QString GetCurrentPath;

    int AllSenCount = 0;        // sentences of the open lesson
    int AllWordCount = 0;       // full-text labels of the open lesson, end tokens included
    int LastSenCount = 0;       // per-sentence sets created so far; never falls
    int LastWordCount = 0;      // full-text labels created so far; never falls
    double MaxCharWidth = 0;    // widest speaker label, twips
    float TextLineWidth = 0;    // widest English line of the text page, twips
    double WriteTotal = 0;      // sum of the dictation scores of the lesson
    int SeeMode = 1;

    // Positions in LessonData of the 3rd and 4th "#" of the last record, and the lesson's end in
    // the recording: position p lies past it when p - LessonEndBase > LessonEndSpan.
    int LastRecordHash3 = 0;
    int LastRecordHash4 = 0;
    double LessonEndBase = 0;
    double LessonEndSpan = 0;
    int VideoSizeIndex = 1;
};
