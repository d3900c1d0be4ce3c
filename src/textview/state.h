#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct TextViewState
{
    // 0 the whole lesson is shown, 1 only its key sentences (or another filter).
    int ShowLessonMode = 0;
    // The filtered lesson text being shown: "*", then every kept record followed by "*".
    QString PointSenText;

    // Chinese lines of the two lesson text views and of the sentence-study view: 1 shown, 0 hidden.
    int AllChineseCheck = 1;
    int SenChineseCheck = 1;
    // 1 while the full text shows sentence numbers, 0 while it shows speaker icons instead.
    int SenIndexCheck = 0;
    // The wrap width of the Chinese lines of both text views, twips.
    double ChineseLineWidth = 0;
    // The loaded sentence with the most word units, and that count plus one.
    int LongestSenIndex = 0;
    int LongestSenSize = 0;

    // The cover mode of the text page: 1 Chinese covered, 2 English covered, 3 both.
    int ClickMode = 1;
    // The sentence whose covered line the pointer last entered in cover mode 3; 0 before any.
    int TextHoverSen = 0;
    // Releases on full-text words and on speaker icons in this run.
    int AllWordClickCount = 0;
    int AllVoiceClickCount = 0;
    // The press point inside a scroll thumb, twips.
    double MoveStartX = 0, MoveStartY = 0;

    // The prose layout's last run: the last picture slot, the last picture file read and the
    // sentences whose speaker label is placed.
    int LessonImageIndex = 0;
    int PictureFileNum = 0;
    int CharLabelIndex = 0;

    // 1 while pointer actions on the text views lead the video window and the tree panel, else 2.
    int ViewMode = 1;

    // The full-text word label last pressed, and the word label the pointer last moved over (the
    // full text and the mini strip share it).
    int nzc = 0;
    int AllHoverWord = 0;
};
