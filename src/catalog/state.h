#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct CatalogState
{
    // Download code of the open course; empty when the course has none.
    QString DownLoadIndex;
    // The course whose node the tree builder adds last; after the build it names NewBook5.
    QString BookName;
    // Node indices of the self-built textbooks 1 to 5 and of the notebook course.
    int PickNode1 = 0, PickNode2 = 0, PickNode3 = 0, PickNode4 = 0, PickNode5 = 0;
    int NoteNodeIndex = 0;
    // True once a lesson was opened from the tree; while false the player pauses a sentence that
    // starts playing in the notebook or in the word modes.
    bool NoteReadSen = false;
    // Pointer moves over the full text and the text page since the pointer left the tree; below 5
    // those views take the keyboard focus back.
    int AllMoveCount = 0;
    int TextMoveCount = 0;
    // What the space key does at the end of a lesson ("返回首句" / "进入下一课") and at the last
    // word of word fill-in ("返回首词" / "进入下一课").
    QString LessonEndAction = QStringLiteral("返回首句");
    QString WordEndAction = QStringLiteral("返回首词");
};
