#include <gtest/gtest.h>

#include "scorewindows/score_history.h"
#include "support/qt_printers.h"

TEST(ScoreHistory, AppendsEachScoreAfterTheOnesBefore)
{
    const struct { const char* history; const char* score; const char* out; } cases[] = {
        {"", "085", "$085$"},
        {"$085$", "100", "$085$100$"},
        {"abc", "050", "$abc050$"},
        {"$095$087$100$060$072$", "099", "$095$087$100$060$072$099$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppendScore(QString::fromUtf8(c.history), QString::fromUtf8(c.score)), QString::fromUtf8(c.out))
            << c.history;
}

// Each pass takes seven cells, its score from the sixth: 07 keeps one zero, 000 shows 0, 100
// reaches into the next pass's first cell so the passes after it keep their columns.
TEST(ScoreHistory, DisplaysOnePassEverySevenCells)
{
    const struct { const char* history; const char* shown; } cases[] = {
        {"", ""},
        {"$085$", "     85    "},
        {"$000$", "     0     "},
        {"$005$", "     05    "},
        {"$085$100$000$007$", "     85     100    0      07    "},
        {"$100$100$", "     100    100   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreHistoryDisplay(QString::fromUtf8(c.history)), QString::fromUtf8(c.shown)) << c.history;
}
