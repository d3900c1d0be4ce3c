/*
 * Starts the program on an empty program folder and gives layout tests their window, its pixel
 * size and its density.
 */
#include "layout/window_fixture.h"

#include "app/app.h"
#include "platform/screen.h"

void WindowTest::SetUp()
{
    AppTest::SetUp();
    UseProgramFolder(QStringLiteral("empty"));
    w();
}

Form1& WindowTest::w()
{
    return a().Form1();
}

void WindowTest::SizeWindowPixels(int width, int height)
{
    w().Move(0, 0, platform::Screen::ToTwipsX(width), platform::Screen::ToTwipsY(height));
}

void WindowTest::UseDpi(int dpi)
{
    platform::Screen::SetTestDpi(dpi);
    // 120 dpi gives 0.8, by which tests multiply design distances.
    w().DpiRatio = 96.0 / dpi;
}

void WindowTest::ShowSentenceTokens(const QStringList& tokens)
{
    for (int i = 1; i <= tokens.size(); ++i) {
        // Labels count from 1 and tokens from 0; label 0 is left alone.
        w().SenWordLabel.Load(i);
        w().SenWordLabel(i).SetCaption(tokens[i - 1]);
    }
    w().SenWordCount = int(tokens.size());
}

double WindowTest::r()
{
    return w().DpiRatio;
}
