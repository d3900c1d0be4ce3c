#include "app/startup.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/strings.h"
#include "platform/window_scale.h"
#include "records/count_tag.h"

// The order of the steps is fixed: the screen scale before any position or font, the settings
// file before any field, the menu window before any tick, every option before the lesson opens
// (the loader builds the screens from them), the steps that measure the built pages after it,
// and the remaining slots last.
void StartUp::Run()
{
    BeforeSettings();
    SentenceFont();
    SlotDefaults();
    SavedFonts();
    ReadCounts();
    MiniAndNotebookOptions();
    HintOptions();
    ChineseLines();
    PlaybackOptions();
    NewDay();
    ColourTheme();
    FullTextFonts();
    double starts = 0;
    Number(47, starts);
    w.StartCount = int(starts) + 1;
    CoursePosition();
    AutoNextLessonOption();
    w.SetFocusTimer.SetEnabled(true);
    KeySentenceAndWordList();
    CourseTree();
    LessonViewOptions();
    ChooseLesson();
    if (!OpenLessonLater())
        OpenLesson();
}

bool StartUp::Field(int k, QString& text) const
{
    return w.settings.SettingsField(k, text);
}

bool StartUp::Number(int k, double& value) const
{
    QString text;
    if (!Field(k, text))
        return false;
    value = Val(text);
    return true;
}

bool StartUp::Flag(int k, bool& value) const
{
    QString text;
    if (!Field(k, text))
        return false;
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        value = true;
    else if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        value = false;
    else if (IsNumeric(text))
        value = Val(text) != 0;
    else
        return false;
    return true;
}

bool StartUp::NumberInto(int k, double& target) const
{
    return Number(k, target);
}

// An integer variable takes the number as the old runtime assigned it, rounded half to even.
bool StartUp::NumberInto(int k, int& target) const
{
    double value = 0;
    if (!Number(k, value) || value < -2147483648.0 || value > 2147483647.0)
        return false;
    target = CInt(value);
    return true;
}

namespace {
// The film courses as one text, each "[电影]" + title + one blank, taken from the catalogue so
// that the test for a film course agrees with the courses the tree offers.
QString FilmCourseTitles()
{
    QString titles;
    for (const CatalogueEntry& e : BuiltInCatalogue())
        if (e.kind == CatalogueEntry::Course && e.text.startsWith(QStringLiteral("[电影]")))
            titles += e.text + QLatin1Char(' ');
    return titles;
}

QString BeforeBlank(const QString& text)
{
    const int blank = InStr(text, QStringLiteral(" "));
    return blank > 0 ? Left(text, blank - 1) : text;
}
}  // namespace

void StartUp::BeforeSettings()
{
    w.BatchMode = 0;
    w.CurrentTime = BeforeBlank(DateText(Today()));
    // The tag's window loads with the lesson that places it: drawn in a face of its own, it would
    // load that face before the first paint.
    if (LessonOpensAfterPaint())
        countTagHeld_ = true;
    else
        ParkCountTag();
    w.VideoCourseTitles = FilmCourseTitles();
    LoadInterfacePictures();
    w.LastDate = BeforeBlank(Replace(w.CurrentTime, QStringLiteral("/"), QStringLiteral("-")));
    ScaleMainWindow();
    w.NoteReadSen = true;
    w.LastWordCount = 0;
    w.LastSenCount = 0;
    w.records.OpenData();
    // The typing boxes need no window procedure of their own: the platform's typing boxes open
    // no context menu on a right click.
    StartValues();
    w.dictation.BackCaption();
    w.settings.mlt();
    w.SetWidth(12255 * w.DpiRatio);
    w.SetHeight(9115 * w.DpiRatio);
    w.WriteEnglishCheck = 0;
    w.WriteChineseCheck = 1;
    w.AllChineseCheck = 1;
    w.SenChineseCheck = 1;
    w.playback.PrepareRecorderDevice();
    w.MainPicture.SetBackColor(w.TextPicture.BackColor());
    w.SenNoteText.SetBackColor(w.TextPicture.BackColor());
    OpenSettingsFile();
}

// The study-count tag's window waits above the screen until the lesson places it beside the
// current sentence.
void StartUp::ParkCountTag()
{
    Form32& tag = app().Form32();
    // The tag takes the text areas' colour, which the colour theme may have set while it was not
    // loaded.
    tag.SetBackColor(w.AllWordTextPicture.BackColor());
    tag.SetTop(-2999);
    tag.Show(platform::vbModeless, &w);
}

// A picture that cannot be found leaves the image with the picture it has.
void StartUp::LoadPicture(platform::Image& image, const QString& oldPath)
{
    const QString path = ProgramPath(oldPath);
    if (!path.isEmpty() && QFileInfo::exists(path))
        image.LoadPicture(path);
}

void StartUp::LoadInterfacePictures()
{
    LoadPicture(w.IconImage(kPointerIcon), QStringLiteral("\\Bitmap\\Point.gif"));
    LoadPicture(w.IconImage(kReadWordIcon), QStringLiteral("\\Bitmap\\Read_0.gif"));
    LoadPicture(w.WordReadImage(0), QStringLiteral("\\Bitmap\\Read_0.gif"));
    LoadPicture(w.IconImage(kPointerIcon2), QStringLiteral("\\Bitmap\\Point.gif"));
    LoadPicture(w.HornImage(0), QStringLiteral("\\Bitmap\\SenRead.gif"));
}

void StartUp::ScaleMainWindow()
{
    // A scaled main window shows at once, in the middle of start-up, before the settings are read.
    if (platform::ScaleWindowForScreen(w, w.DPI, w.DpiRatio))
        w.SetVisible(true);
    w.WordListPicture.SetHeight(360 * w.DpiRatio);
}

void StartUp::StartValues()
{
    w.WordPosition = 0;
    w.TokenCaretPos = 0;
    w.TokenCaretCount = 0;
    w.SenSetWord = false;
    w.AllSetWord = false;
    w.CtrlKeyDown = false;
    w.BackPointMode = false;
}

// The settings text and the slots TM1 to TM99; without a file every field stays missing and
// every slot empty, so the design and start values stand.
void StartUp::OpenSettingsFile()
{
    w.settings.LoadSetFile();
}
