#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "support/window_fixture.h"
#include "wordcard/word_card.h"

// A main window on a program folder that holds only the word data the test writes; the word
// data are read again after each write, as a start would read them.
class WordCardTest : public WindowTest
{
protected:
    void SetUp() override;
    // Writes a word-data file (relative to the program folder) in the code page the data use.
    void WriteWordFile(const QString& relative, const QString& text);
    void WriteBytes(const QString& relative, const QByteArray& bytes);
    // The library file's text as stored.
    QString LibraryFile() const;
    // Reads the fourteen word-data files again.
    void LoadWordData();
    // Writes the library and reads the word data again.
    void UseLibrary(const QString& library);
    WordPictureForm& Card() { return a().WordPictureForm(); }
    Form2& m() { return a().Form2(); }
    // Opens the word menu as the card's menu image does.
    void OpenWordMenu()
    {
        platform::Menu::ClearLastPopup();
        Card().WordMoreImage.Click();
        ASSERT_EQ(platform::Menu::LastPopup(), &m().WordMenu);
    }
    // Looks the word up as a click does: the sentence shows `clicked`, the card is built for it.
    void LookUp(const QString& word);
    void LookUpClicked(const QString& clicked, const QString& base);
    // Small star pictures under \Bitmap\ for the card.
    void WriteStarPictures();
};
