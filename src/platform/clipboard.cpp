/*
 * Reads, writes and clears go to the desktop clipboard when System() yields one, otherwise to one
 * string that all three share.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/form.h"

namespace platform {

namespace {
QString& TestText()
{
    static QString t;
    return t;
}

QClipboard* System()
{
    // Null also when no application object exists, since QGuiApplication::clipboard() needs one.
    return TestMode() || !qGuiApp ? nullptr : QGuiApplication::clipboard();
}
}  // namespace

QString Clipboard::GetText()
{
    QClipboard* c = System();
    return c ? c->text() : TestText();
}

void Clipboard::SetText(const QString& text)
{
    if (QClipboard* c = System())
        c->setText(text);
    else
        TestText() = text;
}

void Clipboard::Clear()
{
    if (QClipboard* c = System())
        c->clear();
    else
        TestText().clear();
}

}  // namespace platform
