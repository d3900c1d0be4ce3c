#include "app/form1.h"

#include <QApplication>

#include "platform/screen.h"

Form1::Form1()
{
    Design();
    Connect();
}

Form1::~Form1() = default;

void Form1::Design()
{
    SetBorderStyle(0);
    SetCaption(QStringLiteral("Yarvenly"));
    KeyPreview = true;
    SetBackColor(platform::vbWhite);
    DesignAppControls();
    DesignCatalogControls();
}

void Form1::Connect()
{
    lesson.connect();
    sentence.connect();
    playback.connect();
    settings.connect();
    modes.connect();
    dispatch.connect();
    layout.connect();
    textview.connect();
    catalog.connect();
    words.connect();
    wordcard.connect();
    wordwindows.connect();
    exercises.connect();
    dictation.connect();
    records.connect();
    scorewindows.connect();
    review.connect();
    notebook.connect();
    video.connect();
    display.connect();
    menus.connect();
    editing.connect();
    selfbooks.connect();
    reference.connect();
}

void Form1::Form_Load()
{
    const QRectF area = platform::Screen::WorkArea();
    const double w = 12255, h = 9115;
    Move(area.left() + std::max(0.0, (area.width() - w) / 2), area.top() + std::max(0.0, (area.height() - h) / 2), w, h);
}

void Form1::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    (void)Cancel;
    (void)UnloadMode;
}

void Form1::Form_Resize()
{
}
