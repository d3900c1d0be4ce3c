#include <QSet>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <typeinfo>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "modes/state.h"
#include "platform/container.h"
#include "platform/windowed.h"
#include "support/app_test.h"
#include "support/lesson_opener.h"

using platform::Control;

namespace {
// A control the same in two runs of the program: a member of the main window by its place in
// it, any other (an element loaded into an array) by its kind and index in its container.
QString IdentityOf(const Form1& w, const Control& c)
{
    const auto* base = reinterpret_cast<const char*>(&w);
    const auto* at = reinterpret_cast<const char*>(&c);
    const QString kind = QString::fromLatin1(typeid(c).name());
    if (at >= base && at < base + sizeof(Form1))
        return QStringLiteral("%1 at +%2").arg(kind).arg(at - base);
    const auto* holder = dynamic_cast<const Control*>(c.Parent());
    return QStringLiteral("%1 (%2) in [%3]").arg(kind).arg(c.Index()).arg(holder ? IdentityOf(w, *holder) : QString());
}

// The window's focus chain, which Tab follows, as the controls whose widgets stand in it.
QStringList FocusChain(const Form1& w)
{
    QStringList chain;
    const QWidget* window = w.Window();
    for (const QWidget* at = window->nextInFocusChain(); at && at != window; at = at->nextInFocusChain()) {
        if (const auto* c = static_cast<const Control*>(at->property("yvControl").value<void*>()))
            chain << IdentityOf(w, *c) + QStringLiteral(" \"%1\"").arg(c->Caption());
    }
    return chain;
}

// The first place where a chain differs from the same controls' order in another, or an empty
// text when it holds them in that order.
QString FirstDifference(const QStringList& seen, const QStringList& whole)
{
    const QSet<QString> made(seen.begin(), seen.end());
    QStringList expected;
    for (const QString& row : whole)
        if (made.contains(row))
            expected << row;
    for (qsizetype i = 0; i < std::max(seen.size(), expected.size()); ++i) {
        if (seen.value(i) != expected.value(i))
            return QStringLiteral("place %1 of %2\n  seen:     %3\n  expected: %4")
                .arg(i)
                .arg(seen.size())
                .arg(seen.value(i), expected.value(i));
    }
    return QString();
}

const std::pair<const char*, int> kTour[] = {
    {"sentence study", SentenceStudyMode}, {"text recall", TextRecallMode},
    {"word dictation", WordDictationMode}, {"word browse", WordBrowseMode},
    {"sentence typing", SentenceTypingMode}, {"reverse dictation", ReverseDictationMode},
    {"sentence recall", SentenceRecallMode}, {"word fill-in", WordFillInMode},
    {"ordering", OrderingMode}, {"full text", FullTextMode}, {"mini strip", MiniMode},
};

class FocusChainTest : public AppTest
{
protected:
    void TearDown() override
    {
        platform::Windowed::BuildAtOnce(false);
        AppTest::TearDown();
    }

    // A fresh program on the folder a learner gets, its window shown, each mode entered by its
    // tab in turn: the window's focus chain at the start and in each mode, and at the end with
    // every widget made.
    std::vector<QStringList> Tour()
    {
        RestartApp();
        UseBundledProgramFolder();
        Form1& w = a().Form1();
        w.Show();
        ProcessEvents();
        std::vector<QStringList> chains{FocusChain(w)};
        for (const auto& [name, mode] : kTour) {
            EnterMode(w, mode);
            ProcessEvents();
            chains.push_back(FocusChain(w));
        }
        platform::Windowed::BuildAtOnce(true);
        chains.push_back(FocusChain(w));
        return chains;
    }
};
}  // namespace

// A widget made when first needed joins its window's focus order where it would have stood had
// every widget been made as the window was built: at the start, in every mode entered by its tab
// and, once every widget is made, over the whole window, the chain holds the controls in the
// order of the window built at once.
TEST_F(FocusChainTest, WidgetsMadeWhenNeededStandInTheFocusOrderOfAWindowBuiltAtOnce)
{
    platform::Windowed::BuildAtOnce(true);
    const std::vector<QStringList> eager = Tour();
    platform::Windowed::BuildAtOnce(false);
    const std::vector<QStringList> lazy = Tour();
    ASSERT_EQ(lazy.size(), eager.size());
    for (size_t k = 0; k < eager.size(); ++k) {
        const char* stage = k == 0 ? "start" : k <= std::size(kTour) ? kTour[k - 1].first : "every widget made";
        SCOPED_TRACE(stage);
        EXPECT_FALSE(lazy[k].isEmpty());
        EXPECT_EQ(FirstDifference(lazy[k], eager[k]), QString());
    }
    EXPECT_EQ(lazy.back().size(), eager.back().size());
}
