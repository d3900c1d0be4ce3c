#pragma once

#include <initializer_list>

#include <QString>
#include <QStringList>

#include "app/app.h"
#include "app/form1.h"
#include "support/lesson_fixture.h"

// Key codes of the window system.
enum : int { kCtrlKey = 17, kPageUpKey = 33, kPageDownKey = 34 };

// Lesson 1 of the course open at its first sentence, on the word screens as their designs make them.
class WordsTest : public LessonTest
{
public:
    // A record of the given word markup with the Chinese "句".
    static QString RawSen(const QString& markup);

protected:
    void SetUp() override;
    // Opens lesson 1 made of the sentences ("*" before a word marks it new).
    void OpenLesson(const QStringList& english);
    void OpenRecords(const QStringList& records);
    // Left or right click with the mouse on word k of the sentence panel, sentence study entered by
    // its tab when the panel is not shown; with Ctrl held a right press marks or unmarks it.
    void PressSentenceWord(int k, int button);
    // Sentence study entered by its tab unless the sentence panel shows already.
    void ShowSentencePanel();
    void HoldCtrl(bool held);
    // Copies pictures of the bundled program folder's Bitmap folder into the test's.
    void UseBundledPictures(std::initializer_list<const char*> names);
    // The position text of word fill-in and the caption of the current word's label.
    QString Position();
    QString CurrentCaption();
};
