#include "platform/common_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "platform/form.h"

namespace platform {

namespace {
// The font dialog with a colour button below it, as the old dialog showed its colour choice.
bool AskFont(FontSpec& font, VbColor& color, const QString& title)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    // The dialog lists installed families only: a name the program asks for ("Times New Roman",
    // "新宋体") is shown as the family it is drawn in, so that the dialog opens on the font in use.
    QFont initial = font.ToQFont();
    const QFontInfo drawn(initial);
    initial.setFamilies({drawn.family()});
    initial.setStyleName(drawn.styleName());
    auto* fonts = new QFontDialog(initial, &dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons);
    // Escape reaches the inner font dialog first: it cancels the whole dialog, not only its list part.
    QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);
    auto* colorButton = new QPushButton(QStringLiteral("颜色..."), &dialog);
    QColor chosen = ToQColor(color);
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(chosen, &dialog, title);
        if (c.isValid())
            chosen = c;
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addWidget(colorButton, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont f = fonts->currentFont();
    font.Name = f.family();
    font.Size = float(f.pointSizeF());
    font.Bold = f.bold();
    font.Italic = f.italic();
    font.Underline = f.underline();
    color = FromQColor(chosen);
    return true;
}
}  // namespace

QString QtNameFilter(const QString& vbFilter, QString* selected, int index)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Descriptions often show their patterns already; Qt filters by the last parentheses.
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        const QString f = parts.at(i).endsWith(shown) ? parts.at(i) : parts.at(i) + QLatin1Char(' ') + shown;
        filters << f;
        if (selected && filters.size() == index)
            *selected = f;
    }
    return filters.join(QStringLiteral(";;"));
}

CommonDialog::Script& CommonDialog::script()
{
    static Script s;
    return s;
}

bool CommonDialog::Scripted(const QString& kind, Answer& a) const
{
    script().shown.push_back({kind, DialogTitle, Filter, InitDir, Font, Color});
    if (script().answers.empty()) {
        a.ok = false;
        return true;
    }
    a = script().answers.front();
    script().answers.pop_front();
    return true;
}

bool CommonDialog::ShowOpen()
{
    Answer a;
    if (TestMode()) {
        Scripted(QStringLiteral("open"), a);
    } else {
        QString selected;
        const QString filter = QtNameFilter(Filter, &selected, FilterIndex);
        const QString dir = InitDir.isEmpty() ? FileName : InitDir;
        a.fileName = QFileDialog::getOpenFileName(QApplication::activeWindow(), DialogTitle, dir, filter, &selected);
        a.ok = !a.fileName.isEmpty();
    }
    if (a.ok)
        FileName = a.fileName;
    return a.ok;
}

bool CommonDialog::ShowFont()
{
    Answer a;
    if (TestMode()) {
        Scripted(QStringLiteral("font"), a);
    } else {
        a.font = Font;
        a.color = Color;
        a.ok = AskFont(a.font, a.color, DialogTitle);
    }
    if (a.ok) {
        Font = a.font;
        Color = a.color;
    }
    return a.ok;
}

bool CommonDialog::ShowColor()
{
    Answer a;
    if (TestMode()) {
        Scripted(QStringLiteral("color"), a);
    } else {
        const QColor c = QColorDialog::getColor(ToQColor(Color), QApplication::activeWindow(), DialogTitle);
        a.ok = c.isValid();
        a.color = a.ok ? FromQColor(c) : Color;
    }
    if (a.ok)
        Color = a.color;
    return a.ok;
}

}  // namespace platform
