/*
 * Builds the word data the word card tests run on and drives look-ups through the main window.
 * Files go into the program folder first, then Form4 is unloaded and loaded so that the data are
 * read again. UseLibrary does both steps for the library; other files need a LoadWordData call
 * after them.
 */
#include "wordcard_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "common/paths.h"
#include "common/text_file.h"

void WordCardTest::SetUp()
{
    WindowTest::SetUp();
    w().wordcard.stb();
}

// A failed open ends only this helper, and the calling test runs on with the failure recorded.
void WordCardTest::WriteBytes(const QString& relative, const QByteArray& bytes)
{
    const QString path = ProgramFolder() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    // Without this a listing kept from before the write could miss the new file.
    ForgetAllFolderListings();
}

void WordCardTest::WriteWordFile(const QString& relative, const QString& text)
{
    WriteBytes(relative, EncodeText(text));
}

QString WordCardTest::LibraryFile() const
{
    return DecodeText(ReadProgramFile(QStringLiteral("SETTING/lib.dll")));
}

void WordCardTest::LoadWordData()
{
    a().Form4.Unload();
    a().Form4();
}

void WordCardTest::UseLibrary(const QString& library)
{
    WriteWordFile(QStringLiteral("SETTING/lib.dll"), library);
    LoadWordData();
}

void WordCardTest::LookUp(const QString& word)
{
    w().CurrentWord = word;
    w().wordcard.FindCurrentWord();
}

void WordCardTest::LookUpClicked(const QString& clicked, const QString& base)
{
    ShowSentenceTokens({clicked});
    // The sentence holds just the clicked word, so its index is 1.
    w().CurrentWriteIndex = 1;
    w().WordTokenBase = base;
    LookUp(base);
    w().wordcard.WordPictureSet();
}

void WordCardTest::WriteStarPictures()
{
    // Widths run from 4 to 20 pixels, a different one for each star count, so a test can tell the
    // pictures apart.
    for (int star = 1; star <= 5; ++star) {
        QImage picture(4 * star, 12, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        const QString path = ProgramFolder() + QStringLiteral("/Bitmap/word%1.bmp").arg(star);
        QDir().mkpath(QFileInfo(path).path());
        picture.save(path, "BMP");
    }
    ForgetAllFolderListings();
}
