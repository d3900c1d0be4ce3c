#include "wordwindows/word_progress.h"

#include "app/app.h"

Form21::Form21()
{
    DesignFrame({12000, 9000, 135, 135, 420, 150, 11330}, Label5, QStringLiteral("生词学习进度"));
    Close = [] { app().Form21.Unload(); };
}

void Form21::Form_Load()
{
    LoadFramedWindow(QStringLiteral("face01.jpg"));
}
