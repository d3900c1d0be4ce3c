/*
 * Exercises the platform services a program calls beyond its own windows: opening web pages and
 * paths, stored settings, the clipboard, common dialogs and feedback sounds. The checks mostly
 * read what the services write down about themselves, such as the open log, the sound log and the
 * scripts of dialogs and message boxes. Those records outlast a single call, so a test clears the
 * one it counts before it acts. Files are made under the fixture's folder, reached through Path().
 */
#include <QDir>
#include <QFile>

#include "common/paths.h"
#include "platform/clipboard.h"
#include "platform/common_dialog.h"
#include "platform/msgbox.h"
#include "platform/save_notice.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/sounds.h"
#include "support/services_fixture.h"

using platform::CommonDialog;

namespace {
// Lays out a program folder holding one file, with another file beside the folder, so that a path
// refused for its place can be told from one that does not exist.
class ShellTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        platform::ShellOpenLog().clear();
        // Read before SetProgramFolder replaces it below; read later, it would make TearDown put
        // back this test's own folder.
        oldFolder = ProgramFolder();
        QDir(dir.path()).mkpath(QStringLiteral("program/SETTING"));
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. QFile makes no folders, so mkpath has to come first.
        QFile(Path(QStringLiteral("program/SETTING/help.rtf"))).open(QIODevice::WriteOnly);
        QFile(Path(QStringLiteral("outside.txt"))).open(QIODevice::WriteOnly);
        SetProgramFolder(Path(QStringLiteral("program")));
    }
    void TearDown() override
    {
        // The program folder is held outside this object, so it is put back by hand, before the
        // base fixture goes.
        SetProgramFolder(oldFolder);
        ServiceTest::TearDown();
    }
    QString oldFolder;
};

TEST_F(ShellTest, BuildsWebAddressesWithEncodedWordsAndQueries)
{
    // A null word means no query. The base keeps its own path: "/en" and "/search" give
    // "/en/search". Within a value, &, +, # and = must be escaped, or "a+b#c=d" would lose
    // everything after the # to a fragment. A base that is neither http nor https gives an empty
    // address.
    const struct { const char* base; const char* path; const char* word; const char* out; } cases[] = {
        {"http://dict.example.com", "/", nullptr, "http://dict.example.com/"},
        {"http://dict.example.com", "/look up", nullptr, "http://dict.example.com/look%20up"},
        {"https://dict.example.com/en", "/search", "went & gone", "https://dict.example.com/en/search?q=went%20%26%20gone&keyfrom=dict.index"},
        {"http://dict.example.com", "/search", "a+b#c=d", "http://dict.example.com/search?q=a%2Bb%23c%3Dd&keyfrom=dict.index"},
        {"http://dict.example.com", "/search", "苹果", "http://dict.example.com/search?q=%E8%8B%B9%E6%9E%9C&keyfrom=dict.index"},
        {"javascript:alert(1)", "/", nullptr, ""},
        {"file:///etc", "/passwd", nullptr, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<QString, QString>> query;
        if (c.word)
            query = {{QStringLiteral("q"), QString::fromUtf8(c.word)}, {QStringLiteral("keyfrom"), QStringLiteral("dict.index")}};
        const QUrl url = platform::WebAddress(QString::fromUtf8(c.base), QString::fromUtf8(c.path), query);
        // The fully encoded form is compared because QUrl's default text may show characters
        // decoded, which would hide a missing escape.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromUtf8(c.out)) << c.base << c.path;
    }
}

TEST_F(ShellTest, OpensOnlyWebPagesAndFilesInsideTheProgramFolder)
{
    // "http:relative" has an accepted scheme but no host, so the scheme alone does not decide.
    const struct { QUrl url; bool opened; } pages[] = {
        {QUrl(QStringLiteral("https://example.org/help")), true},
        {QUrl(QStringLiteral("http://example.org")), true},
        {QUrl(QStringLiteral("file:///etc/passwd")), false},
        {QUrl(QStringLiteral("mailto:someone@example.org")), false},
        {QUrl(QStringLiteral("http:relative")), false},
    };
    for (const auto& p : pages)
        EXPECT_EQ(platform::ShellOpenWebPage(p.url), p.opened) << p.url.toString().toStdString();
    // "program/../outside.txt" starts with the program folder's path yet leads out of it, so
    // comparing prefixes without resolving ".." would let it through. Folders open as well as
    // files.
    const struct { QString path; bool opened; } paths[] = {
        {Path(QStringLiteral("program/SETTING/help.rtf")), true},
        {Path(QStringLiteral("program/SETTING")), true},
        {Path(QStringLiteral("program/SETTING/missing.rtf")), false},
        {Path(QStringLiteral("outside.txt")), false},
        {Path(QStringLiteral("program/../outside.txt")), false},
        {QString(), false},
    };
    for (const auto& p : paths)
        EXPECT_EQ(platform::ShellOpenPath(p.path), p.opened) << p.path.toStdString();
    // Two pages and two paths were opened; a refused call must leave no entry.
    EXPECT_EQ(platform::ShellOpenLog().size(), 4);
}

TEST_F(ServiceTest, SettingsStoreKeepsValuesByApplicationSectionAndKey)
{
    using platform::GetSetting;
    platform::UseSettingsFile(Path(QStringLiteral("store.ini")));
    const QString app = QStringLiteral("AudioRecorder"), section = QStringLiteral("StartUp");
    // Nothing is stored yet, so the default given by the caller comes back.
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("Rate"), QStringLiteral("11025")), QStringLiteral("11025"));
    platform::SaveSetting(app, section, QStringLiteral("Rate"), QStringLiteral("22050"));
    // A backslash can act as an escape in ini-style files, so a path shows whether the value
    // returns as written.
    platform::SaveSetting(app, section, QStringLiteral("WaveFileName"), QStringLiteral("C:\\Radio.wav"));
    // The same section and key under another application: this 8000 must survive both deletions
    // below.
    platform::SaveSetting(QStringLiteral("Other"), section, QStringLiteral("Rate"), QStringLiteral("8000"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("Rate")), QStringLiteral("22050"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("WaveFileName")), QStringLiteral("C:\\Radio.wav"));
    // With a key, that one value goes and Rate falls back to its default, while WaveFileName
    // stays. Without a key, as further down, the application's whole section goes.
    platform::DeleteSetting(app, section, QStringLiteral("Rate"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("Rate"), QStringLiteral("11025")), QStringLiteral("11025"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("WaveFileName")), QStringLiteral("C:\\Radio.wav"));
    platform::DeleteSetting(app, section);
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("WaveFileName")), QString());
    EXPECT_EQ(GetSetting(QStringLiteral("Other"), section, QStringLiteral("Rate")), QStringLiteral("8000"));
    platform::UseSettingsFile(QString());
}

// A store that cannot be written (a file where its folder should be) is told once.
TEST_F(ServiceTest, ASettingsStoreThatCannotBeWrittenIsTold)
{
    QFile plain(Path(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    platform::UseSettingsFile(Path(QStringLiteral("plain/store.ini")));
    platform::BeginSaveNoticeRun();
    platform::MsgBox::script().Clear();
    platform::SaveSetting(QStringLiteral("AudioRecorder"), QStringLiteral("StartUp"), QStringLiteral("Rate"),
                          QStringLiteral("22050"));
    // A second failing save in the same run: two failures, still one box.
    platform::SaveSetting(QStringLiteral("AudioRecorder"), QStringLiteral("StartUp"), QStringLiteral("Channels"),
                          QStringLiteral("2"));
    // Asserted rather than expected, since shown[0] below needs an element to read.
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].title, QStringLiteral("提示"));
    // The failed saves must not remove or replace the file that stands in their way.
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("plain"))).isFile());
    platform::MsgBox::script().Clear();
    platform::UseSettingsFile(QString());
}

TEST_F(ServiceTest, ClipboardHoldsText)
{
    // Latin and Chinese text together would show a loss if the text were narrowed to a single-byte
    // encoding on its way.
    platform::Clipboard::SetText(QStringLiteral("Good morning 早上好"));
    EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Good morning 早上好"));
    platform::Clipboard::Clear();
    EXPECT_EQ(platform::Clipboard::GetText(), QString());
}

TEST_F(ServiceTest, CommonDialogsTakeScriptedAnswersAndKeepValuesOnCancel)
{
    CommonDialog::script().Clear();
    CommonDialog d;
    d.Filter = QStringLiteral("MP3 (*.mp3)|*.mp3|All (*.*)|*.*");
    d.FileName = QStringLiteral("old.mp3");
    d.Font.Name = QStringLiteral("Arial");
    CommonDialog::Answer font;
    font.font.Name = QStringLiteral("宋体");
    font.font.Size = 12;
    font.font.Bold = true;
    font.font.Italic = true;
    // ShowFont takes a colour along with the font, which is how d.Color turns red without an
    // accepted ShowColor.
    font.color = platform::vbRed;
    CommonDialog::Answer file;
    file.fileName = QStringLiteral("/tmp/new.mp3");
    // Answers are used up in order, one for each dialog: the file for ShowOpen, the font for
    // ShowFont, and a false first field, a cancel, for ShowColor.
    CommonDialog::script().answers = {file, font, {false, {}, {}, 0}};
    EXPECT_TRUE(d.ShowOpen());
    EXPECT_EQ(d.FileName, QStringLiteral("/tmp/new.mp3"));
    EXPECT_TRUE(d.ShowFont());
    EXPECT_EQ(d.Font, font.font);
    EXPECT_EQ(d.Color, platform::vbRed);
    EXPECT_FALSE(d.ShowColor());                                   // cancelled: the colour stays
    EXPECT_EQ(d.Color, platform::vbRed);
    EXPECT_FALSE(d.ShowOpen());                                    // nothing queued: a cancel
    EXPECT_EQ(d.FileName, QStringLiteral("/tmp/new.mp3"));
    // Cancelled dialogs are recorded too, so four calls leave four records.
    ASSERT_EQ(CommonDialog::script().shown.size(), 4u);
    EXPECT_EQ(CommonDialog::script().shown[0].filter, d.Filter);
    // The record keeps the font the dialog was opened with, Arial, not the one it was answered
    // with.
    EXPECT_EQ(CommonDialog::script().shown[1].font.Name, QStringLiteral("Arial"));
    QString selected;
    // The filter alternates descriptions and patterns. "MP3 (*.mp3)" already names its pattern and
    // is kept; "Sounds" does not, so "*.wav;*.mp3" is appended with spaces for semicolons. The
    // index counts from 1, so 2 selects Sounds.
    EXPECT_EQ(platform::QtNameFilter(QStringLiteral("MP3 (*.mp3)|*.mp3|Sounds|*.wav;*.mp3"), &selected, 2),
              QStringLiteral("MP3 (*.mp3);;Sounds (*.wav *.mp3)"));
    EXPECT_EQ(selected, QStringLiteral("Sounds (*.wav *.mp3)"));
}

TEST_F(ServiceTest, FeedbackSoundsPlayExistingFilesOnly)
{
    platform::FeedbackSoundLog().clear();
    QFile(Path(QStringLiteral("Right.wav"))).open(QIODevice::WriteOnly);
    platform::sndPlaySound(Path(QStringLiteral("Right.wav")));
    platform::sndPlaySound(Path(QStringLiteral("Missing.wav")));
    // Comparing the whole list also proves that Missing.wav left no entry.
    EXPECT_EQ(platform::FeedbackSoundLog(), QStringList{Path(QStringLiteral("Right.wav"))});
}
}  // namespace
