#include "wordwindows/word_selector.h"

#include "app/app.h"

Form18::Form18()
{
    DesignFrame({7080, 9000, 135, 135, 450, 150, 6435}, Label1, kTitle, QStringLiteral("生词选择器"));
    Close = [] { app().Form18.Unload(); };
}

void Form18::Form_Load()
{
    LoadFramedWindow(QStringLiteral("face08.jpg"));
}
