/*
 * Drives the main window for tests, taking positions in twips and converting to or from pixels at
 * the current density. Every helper but CentreOf reaches the form through w(), which asks the
 * running app for it at each call.
 */
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "app/app.h"
#include "app/form1.h"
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
    // Set before the restart, because start-up measures the density.
    platform::Screen::SetTestDpi(dpi);
    RestartApp();
    w();
}

void WindowTest::ShowSentenceTokens(const QStringList& tokens)
{
    // Labels count from 1 and tokens from 0: three tokens fill labels 1 to 3, and an empty list
    // loads none and sets the count to 0.
    for (int i = 1; i <= tokens.size(); ++i) {
        w().SenWordLabel.Load(i);
        w().SenWordLabel(i).SetCaption(tokens[i - 1]);
    }
    w().SenWordCount = int(tokens.size());
}

double WindowTest::r()
{
    return w().DpiRatio;
}

void WindowTest::ClickWindow(double x, double y)
{
    QWidget* window = w().Window();
    const QPointF at(platform::Screen::ToPixelsX(x), platform::Screen::ToPixelsY(y));
    const QPointF global = window->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    // Qt's buttons argument holds the state after the event, hence NoButton here but LeftButton in
    // the press.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

QPointF WindowTest::CentreOf(const platform::Control& c)
{
    return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2};
}
