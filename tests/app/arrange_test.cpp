#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <map>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "platform/container.h"
#include "platform/screen.h"
#include "platform/windowless.h"
#include "support/startup_fixture.h"

namespace {
using platform::Container;
using platform::Control;

QString Describe(const Control& c)
{
    const platform::FontSpec& f = c.Font();
    return QStringLiteral("%1 (%2,%3 %4x%5) auto %6 [%7] %8 %9%10%11")
        .arg(c.Visible() ? u"shown" : u"hidden")
        .arg(c.Left())
        .arg(c.Top())
        .arg(c.Width())
        .arg(c.Height())
        .arg(c.AutoSize())
        .arg(c.Caption(), f.Name)
        .arg(f.Size)
        .arg(f.Bold ? u" bold" : u"", f.Italic ? u" italic" : u"");
}

// Every control of a container, windowless items in their stacking order, then the windowed
// controls on it with the controls of each that holds others; with `shownOnly`, only what shows.
void Walk(const Container& container, const QString& path, bool shownOnly, QStringList& rows)
{
    int k = 0;
    for (const platform::Windowless* item : container.Items()) {
        ++k;
        if (!shownOnly || item->Visible())
            rows << path + QStringLiteral("/%1 ").arg(k) + Describe(*item);
    }
    QWidget* surface = container.SurfaceWidget();
    if (!surface)
        return;
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* control = static_cast<const Control*>(child->property("yvControl").value<void*>());
        if (!control)
            continue;
        ++k;
        if (shownOnly && !control->Visible())
            continue;
        const QString at = path + QStringLiteral("/%1").arg(k);
        rows << at + QLatin1Char(' ') + Describe(*control);
        if (const auto* inner = dynamic_cast<const Container*>(control))
            Walk(*inner, at, shownOnly, rows);
    }
}

// What the window shows; with `everything`, every control of it and every element of the shared
// label and picture arrays, shown or not.
QStringList Seen(Form1& w, bool everything)
{
    QStringList rows;
    Walk(w, QStringLiteral("window"), !everything, rows);
    if (!everything)
        return rows;
    for (int i = 0; i <= w.Label1.UBound(); ++i)
        if (w.Label1.Exists(i))
            rows << QStringLiteral("Label1(%1) ").arg(i) + Describe(w.Label1(i));
    for (int i = 0; i <= w.Picture7.UBound(); ++i)
        if (w.Picture7.Exists(i))
            rows << QStringLiteral("Picture7(%1) ").arg(i) + Describe(w.Picture7(i));
    return rows;
}

// A left click at the middle of a windowless control, as the pointer gives it to its container.
void ClickOn(const Control& c)
{
    QWidget* window = c.Parent()->SurfaceWidget();
    const QPointF at(platform::Screen::ToPixelsX(c.Left() + c.Width() / 2),
                     platform::Screen::ToPixelsY(c.Top() + c.Height() / 2));
    const QPointF global = window->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// The first row where two views differ, or an empty text when they agree.
QString FirstDifference(const QStringList& seen, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::max(seen.size(), expected.size()); ++i) {
        const QString a = seen.value(i), b = expected.value(i);
        if (a != b)
            return QStringLiteral("row %1\n  seen:     %2\n  expected: %3").arg(i).arg(a, b);
    }
    return QString();
}

struct Stage
{
    QString name;
    QImage picture;
    QStringList shown;
};

// The window as it paints now, before anything reads its controls.
QImage Picture(Form1& w)
{
    return w.Window()->grab().toImage();
}

class ArrangeTest : public StartUpTest
{
protected:
    // The program folder's files, so that each tour starts from the same records.
    std::map<QString, QByteArray> Files() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(ProgramFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                files[f.fileName()] = f.readAll();
        }
        return files;
    }

    void RestoreFiles(const std::map<QString, QByteArray>& files) const
    {
        for (const auto& [name, bytes] : Files())
            if (!files.count(name))
                QFile::remove(name);
        for (const auto& [name, bytes] : files) {
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
    }

    void TearDown() override
    {
        Control::ArrangeAtOnce(false);
        StartUpTest::TearDown();
    }

    // A cold start shown on the screen, each tab clicked in turn and then the mini strip's
    // button, what shows after each; at the end every control.
    std::vector<Stage> Tour()
    {
        Form1& w = Restart();
        w.Show();
        ProcessEvents();
        std::vector<Stage> stages;
        stages.push_back({QStringLiteral("start"), Picture(w), Seen(w, false)});
        for (int mode : {SentenceStudyMode, TextRecallMode, WordDictationMode, WordBrowseMode, SentenceRecallMode,
                         WordFillInMode, OrderingMode, FullTextMode}) {
            ClickOn(w.TabImage(mode));
            ProcessEvents();
            stages.push_back({QStringLiteral("tab %1").arg(mode), Picture(w), Seen(w, false)});
        }
        ClickOn(w.MiniLabel);
        ProcessEvents();
        stages.push_back({QStringLiteral("mini"), Picture(w), Seen(w, false)});
        stages.push_back({QStringLiteral("every control"), QImage(), Seen(w, true)});
        return stages;
    }
};
}  // namespace

// The panels whose text is measured when first needed look, at every tab and in the mini strip,
// as a window whose design steps all ran at once; so do all the controls at the end. A learner's
// saved fonts and mode are part of the start, so the tour runs from both.
TEST_F(ArrangeTest, PanelsArrangedWhenNeededMatchAWindowArrangedAtOnce)
{
    const std::map<int, QString> cases[] = {
        {},
        {{93, QStringLiteral("Times New Roman")}, {94, QStringLiteral("16")}, {95, QStringLiteral("12")},
         {96, QStringLiteral("黑体")}, {101, QStringLiteral("14")}, {102, QStringLiteral("Courier New")}},
    };
    for (const auto& fields : cases) {
        if (!fields.empty()) {
            Start().settings.SetDat();
            PatchSettings(fields);
        }
        RestartApp();
        const std::map<QString, QByteArray> files = Files();
        Control::ArrangeAtOnce(true);
        const std::vector<Stage> eager = Tour();
        Control::ArrangeAtOnce(false);
        RestartApp();
        RestoreFiles(files);
        const std::vector<Stage> lazy = Tour();
        ASSERT_EQ(lazy.size(), eager.size());
        for (size_t k = 0; k < eager.size(); ++k) {
            EXPECT_FALSE(eager[k].shown.isEmpty()) << eager[k].name.toStdString();
            EXPECT_TRUE(lazy[k].picture == eager[k].picture)
                << (fields.empty() ? "first start, " : "saved fonts, ") << eager[k].name.toStdString();
            EXPECT_EQ(FirstDifference(lazy[k].shown, eager[k].shown), QString())
                << (fields.empty() ? "first start, " : "saved fonts, ") << eager[k].name.toStdString();
        }
    }
}
