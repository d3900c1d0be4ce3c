#include "platform/text_controls.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QtMath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <utility>

#include "common/text_file.h"
#include "platform/phonetic_font.h"

namespace platform {

// Swallows the edit menu of typing boxes and gives the caret back when the box loses the focus.
class EditFilter : public QObject
{
public:
    using QObject::QObject;
    bool noContextMenu = false;
    std::function<void()> restoreCaret, beforeShown;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::ContextMenu)
            return noContextMenu;
        // A box drawn while hidden (into a picture) takes its font first too.
        if ((e->type() == QEvent::Show || e->type() == QEvent::Paint) && beforeShown)
            beforeShown();
        if (e->type() == QEvent::FocusOut && restoreCaret) {
            restoreCaret();
            restoreCaret = nullptr;
        }
        return QObject::eventFilter(obj, e);
    }
};

namespace {
// Lines of the multi-line editors break between words, and a word wider than the box anywhere.
// Breaking a word anywhere makes the layout try each line's word boundary again through the rest
// of the word, so a word of 100,000 letters would take minutes to lay out: a text holding a word
// longer than this breaks between words only, and its long word runs past the box's edge, cut.
constexpr qsizetype kLongestWrappedWord = 4000;

QTextOption::WrapMode WrapModeFor(const QString& text)
{
    qsizetype run = 0;
    bool longWord = false;
    for (qsizetype i = 0; i < text.size() && !longWord; ++i) {
        run = text[i].isSpace() ? 0 : run + 1;
        longWord = run > kLongestWrappedWord;
    }
    return longWord ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

template <class Edit>
void WrapForText(Edit* e, const QString& text)
{
    const QTextOption::WrapMode mode = WrapModeFor(text);
    if (e->wordWrapMode() != mode)
        e->setWordWrapMode(mode);
}

// The old controls kept a line break as CR LF; the editors keep one character per break. A CR LF
// pair, a lone CR and a lone LF each stand for one break of the editor.
QString ToDocText(const QString& t)
{
    QString d = t;
    d.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    d.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return d;
}

QString FromDocText(const QString& d)
{
    QString t = d;
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

int UnitLength(const QString& t, int i)
{
    return t[i] == QLatin1Char('\r') && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n') ? 2 : 1;
}

// A position of the editor as a position of the text.
int DocToTextPos(const QString& t, int d)
{
    int i = 0;
    for (int units = 0; units < d && i < t.size(); ++units)
        i += UnitLength(t, i);
    return i;
}

// A position of the text as a position of the editor; inside a CR LF pair counts as after it.
int TextToDocPos(const QString& t, int v)
{
    int units = 0;
    for (int i = 0; i < v && i < t.size(); ++units)
        i += UnitLength(t, i);
    return units;
}

class CaretlessStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        return m == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(m, o, w);
    }
};

// A paste, a middle click or a drop puts in the plain text it carries and nothing else, in the
// format of the typing point: no markup, no picture. Data that offers no text puts in nothing:
// the editors' own insertion reads a first format even of data that offers none (an empty
// clipboard's), which ends the process.
template <class Editor>
class PlainPasteEdit : public Editor
{
protected:
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return source && source->hasText() && !source->text().isEmpty();
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (this->isReadOnly() || !canInsertFromMimeData(source))
            return;
        this->insertPlainText(source->text());
        this->ensureCursorVisible();
    }
};

// A single-line editor whose text is no wider than the box but wider than the room the editor's
// own margins leave shows that text from the inner edge of its left border, running on under the
// right border, where the editor would scroll it by the width that is short and cut the first
// letters (the word-dictation box, sized to its typed text, holds such texts). A wider text
// scrolls with the caret as before.
class LineEdit : public QLineEdit
{
protected:
    void paintEvent(QPaintEvent* e) override
    {
        const QMargins fit = FittingMargins();
        if (fit != textMargins())
            setTextMargins(fit);
        QLineEdit::paintEvent(e);
    }

private:
    // The editor keeps this many pixels on either side of the text inside its border.
    static constexpr int kEditorMargin = 2;

    QMargins FittingMargins() const
    {
        if (!(alignment() & Qt::AlignLeft))
            return {};
        QStyleOptionFrame option;
        initStyleOption(&option);
        const int border = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
        const int room = width() - 2 * border - 2 * kEditorMargin;
        const int text = qCeil(QFontMetricsF(font()).horizontalAdvance(displayText()));
        // The caret after the last letter takes one pixel more.
        if (text + 1 <= room || text > width())
            return {};
        const int give = text + 1 - room;
        const int left = qMin(give, kEditorMargin);
        return QMargins(-left, 0, -(give - left), 0);
    }
};

QStyle* Caretless()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new CaretlessStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

void ApplyHideSelection(QWidget* w, bool hide)
{
    QPalette pal = w->palette();
    const QPalette::ColorGroup g = QPalette::Inactive;
    if (hide) {
        pal.setColor(g, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Base));
        pal.setColor(g, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::Text));
    } else {
        pal.setColor(g, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(g, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    }
    w->setPalette(pal);
}

namespace {

void ApplyScrollBars(QAbstractScrollArea* a, int bars)
{
    a->setHorizontalScrollBarPolicy(bars & vbHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    a->setVerticalScrollBarPolicy(bars & vbVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// A selection as a cursor over the editor's document, from text positions.
QTextCursor CursorOver(QTextDocument* doc, const QString& text, int start, int length)
{
    QTextCursor c(doc);
    c.setPosition(TextToDocPos(text, start));
    c.setPosition(TextToDocPos(text, start + length), QTextCursor::KeepAnchor);
    return c;
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

Qt::Alignment LineAlignment(int a)
{
    switch (a) {
    case vbRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case vbCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// ---- TextControl ----

int TextControl::SelLength() const
{
    const auto [start, end] = SelectionSpan();
    return end - start;
}

void TextControl::SetSelStart(int start)
{
    if (InertWrite())
        return;
    Select(Clamp(start, 0, int(caption_.size())), 0);
}

void TextControl::SetSelLength(int length)
{
    if (InertWrite())
        return;
    const int start = SelStart();
    Select(start, Clamp(length, 0, int(caption_.size()) - start));
}

void TextControl::SetHideSelection(bool h)
{
    if (InertWrite())
        return;
    hideSelection_ = h;
    ApplyLook();
}

// ---- TextBox ----

TextBox::TextBox()
{
    backColor_ = vbWindowBackground;
    foreColor_ = vbWindowText;
    borderStyle_ = 1;
    BuildWhenNeeded();
}

void TextBox::BuildWidget()
{
    QWidget* w = multiLine_ ? MakePlainEdit() : MakeLineEdit();
    w->setFocusPolicy(Qt::StrongFocus);
    Adopt(w);
}

// The new window stands above its siblings and joins the focus order last, as a window given to
// its container does.
void TextBox::Rebuild()
{
    Regiven();
    if (WidgetWaits())
        return;
    QPointer<QWidget> old = widget_;
    BuildWidget();
    if (container_)
        SetContainer(container_);
    delete old.data();
}

QWidget* TextBox::MakeLineEdit()
{
    auto* e = new LineEdit;
    e->setMouseTracking(true);
    QObject::connect(e, &QLineEdit::textChanged, e, [this] { WidgetTextChanged(); });
    ForwardWidgetEvents(this, e, true);
    filter_ = new EditFilter(e);
    filter_->beforeShown = [this] { ApplyHeldFont(); };
    e->installEventFilter(filter_);
    return e;
}

QWidget* TextBox::MakePlainEdit()
{
    auto* p = new PlainPasteEdit<QPlainTextEdit>;
    p->viewport()->setMouseTracking(true);
    QObject::connect(p, &QPlainTextEdit::textChanged, p, [this] { WidgetTextChanged(); });
    ForwardWidgetEvents(this, p->viewport(), true);
    ForwardWidgetEvents(this, p, false);
    filter_ = new EditFilter(p);
    filter_->beforeShown = [this] { ApplyHeldFont(); };
    p->installEventFilter(filter_);
    p->viewport()->installEventFilter(filter_);
    return p;
}

// A box in a phonetic font shows the symbols of the digits it holds: the box's text keeps the
// digits, the editor shows the symbols, and a digit typed turns into its symbol at once.
bool TextBox::Phonetic() const
{
    return IsPhoneticFont(font_->Name);
}

QString TextBox::Shown(const QString& text) const
{
    return Phonetic() ? PhoneticShown(text) : text;
}

QString TextBox::WidgetText() const
{
    QString t = caption_;
    if (auto* e = qobject_cast<QLineEdit*>(widget_.data()))
        t = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data()))
        t = FromDocText(p->toPlainText());
    return Phonetic() ? PhoneticStored(t) : t;
}

void TextBox::WidgetTextChanged()
{
    if (syncing_ || Inert())
        return;
    const QString t = WidgetText();
    if (ToDocText(t) == ToDocText(caption_))
        return;
    if (maxLength_ > 0 && t.size() > maxLength_ && t.size() > caption_.size()) {
        const int caret = CaretIn(t) - int(t.size() - caption_.size());
        ShowText();
        Select(Clamp(caret, 0, int(caption_.size())), 0);
        return;
    }
    caption_ = t;
    if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data()))
        WrapForText(p, t);
    if (Phonetic()) {
        // The typed digits take their symbols; the mapping keeps every position.
        const int caret = CaretIn(t);
        ShowText();
        Select(caret, 0);
    }
    if (Change)
        Change();
}

// Where the caret stands in the editor's text t, before that text is taken.
int TextBox::CaretIn(const QString& t) const
{
    if (auto* e = qobject_cast<QLineEdit*>(widget_.data()))
        return e->cursorPosition();
    if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data()))
        return DocToTextPos(t, p->textCursor().position());
    return 0;
}

void TextBox::ShowText()
{
    syncing_ = true;
    const QString shown = Shown(caption_);
    if (auto* e = qobject_cast<QLineEdit*>(widget_.data())) {
        if (e->text() != shown) {
            e->setText(shown);
            e->setCursorPosition(0);
        }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        const QString d = ToDocText(shown);
        if (p->toPlainText() != d) {
            WrapForText(p, d);
            p->setPlainText(d);
        }
    }
    syncing_ = false;
}

void TextBox::ApplyLook()
{
    Windowed::ApplyLook();
    if (!widget_)
        return;
    ApplyHideSelection(widget_, hideSelection_);
    ApplyEditLook();
    ShowText();
}

void TextBox::ApplyEditLook()
{
    if (auto* e = qobject_cast<QLineEdit*>(widget_.data())) {
        e->setFrame(borderStyle_ != 0);
        e->setAlignment(LineAlignment(alignment_));
        e->setReadOnly(locked_);
        e->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        p->setFrameShape(borderStyle_ ? QFrame::StyledPanel : QFrame::NoFrame);
        ApplyScrollBars(p, scrollBars_);
        p->setLineWrapMode(scrollBars_ & vbHorizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        p->setReadOnly(locked_);
        if (locked_)
            p->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        p->viewport()->setAttribute(Qt::WA_InputMethodEnabled, !noInputMethod_ && !locked_);
    }
    // Read-only and echo changes switch the input method back on; this setting comes last.
    widget_->setAttribute(Qt::WA_InputMethodEnabled, !noInputMethod_ && !locked_);
    if (filter_)
        filter_->noContextMenu = noContextMenu_;
}

void TextBox::SetMultiLine(bool m)
{
    if (InertWrite() || m == multiLine_)
        return;
    multiLine_ = m;
    Rebuild();
}

void TextBox::SetScrollBars(int s)
{
    if (InertWrite() || s < vbSBNone || s > vbBoth)
        return;
    scrollBars_ = s;
    ApplyLook();
}

void TextBox::SetLocked(bool l)
{
    if (InertWrite())
        return;
    locked_ = l;
    ApplyLook();
}

void TextBox::SetMaxLength(int n)
{
    if (InertWrite() || n < 0)
        return;
    maxLength_ = n;
}

void TextBox::SetPasswordChar(const QString& c)
{
    if (InertWrite())
        return;
    passwordChar_ = c.left(1);
    ApplyLook();
}

void TextBox::SetNoContextMenu(bool on)
{
    if (InertWrite())
        return;
    noContextMenu_ = on;
    ApplyLook();
}

void TextBox::SetNoInputMethod(bool on)
{
    if (InertWrite())
        return;
    noInputMethod_ = on;
    ApplyLook();
}

std::pair<int, int> TextBox::SelectionSpan() const
{
    if (auto* e = qobject_cast<QLineEdit*>(widget_.data())) {
        if (!e->hasSelectedText())
            return {e->cursorPosition(), e->cursorPosition()};
        return {e->selectionStart(), e->selectionStart() + e->selectionLength()};
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        const QTextCursor c = p->textCursor();
        return {DocToTextPos(caption_, c.selectionStart()), DocToTextPos(caption_, c.selectionEnd())};
    }
    return {0, 0};
}

void TextBox::Select(int start, int length)
{
    NeedWidget();
    if (auto* e = qobject_cast<QLineEdit*>(widget_.data())) {
        if (length > 0)
            e->setSelection(start, length);
        else
            e->setCursorPosition(start);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        p->setTextCursor(CursorOver(p->document(), caption_, start, length));
    }
}

void TextBox::SetSelText(const QString& text)
{
    if (InertWrite())
        return;
    const int start = SelStart(), length = SelLength();
    SetText(caption_.left(start) + text + caption_.mid(start + length));
    Select(start + int(text.size()), 0);
}

void TextBox::HideCaret()
{
    if (InertWrite())
        return;
    NeedWidget();
    if (!filter_)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(widget_.data())) {
        e->setStyle(Caretless());
        filter_->restoreCaret = [e] { e->setStyle(nullptr); };
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        const int width = p->cursorWidth() ? p->cursorWidth() : 1;
        p->setCursorWidth(0);
        filter_->restoreCaret = [p, width] { p->setCursorWidth(width); };
    }
}

int TextBox::CharFromPos(int x, int y) const
{
    NeedWidget();
    ApplyHeldFont();        // positions are measured in the box's own font
    if (auto* e = qobject_cast<QLineEdit*>(widget_.data()))
        return e->cursorPositionAt(QPoint(x, y));
    if (auto* p = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        const QPoint v = p->viewport()->mapFrom(p, QPoint(x, y));
        return DocToTextPos(caption_, p->cursorForPosition(v).position());
    }
    return 0;
}

void TextBox::CopyDesignFrom(const Control& t)
{
    if (auto* b = dynamic_cast<const TextBox*>(&t)) {
        if (b->multiLine_ != multiLine_) {
            multiLine_ = b->multiLine_;
            Rebuild();
        }
        scrollBars_ = b->scrollBars_;
        locked_ = b->locked_;
        maxLength_ = b->maxLength_;
        passwordChar_ = b->passwordChar_;
        hideSelection_ = b->hideSelection_;
        noContextMenu_ = b->noContextMenu_;
        noInputMethod_ = b->noInputMethod_;
    }
    Control::CopyDesignFrom(t);
}

// ---- RichTextBox ----

namespace {
QTextEdit* EditOf(const QPointer<QWidget>& w)
{
    return qobject_cast<QTextEdit*>(w.data());
}
}  // namespace

RichTextBox::RichTextBox()
{
    backColor_ = vbWindowBackground;
    foreColor_ = vbWindowText;
    borderStyle_ = 1;
    BuildWhenNeeded();
}

void RichTextBox::BuildWidget()
{
    auto* e = new PlainPasteEdit<QTextEdit>;
    e->setAcceptRichText(false);
    e->setFocusPolicy(Qt::StrongFocus);
    e->viewport()->setMouseTracking(true);
    QObject::connect(e, &QTextEdit::textChanged, e, [this] { WidgetTextChanged(); });
    ForwardWidgetEvents(this, e->viewport(), true);
    ForwardWidgetEvents(this, e, false);
    filter_ = new EditFilter(e);
    e->installEventFilter(filter_);
    e->viewport()->installEventFilter(filter_);
    // A file loaded while the box had no editor shows its formatting now, under every change of
    // the box's font since, as if the editor had stood at the load.
    if (heldFile_) {
        const HeldFile held = *std::exchange(heldFile_, std::nullopt);
        if (caption_ == held.text && ShowFormattedIn(e, held.bytes, held.text))
            textFont_ = held.font;
    }
    Adopt(e);
}

void RichTextBox::SetCaption(const QString& s)
{
    if (s != caption_)
        heldFile_.reset();      // the file's formatting goes with its text
    TextControl::SetCaption(s);
}

// A stand-in has no editor to make: its getters give defaults.
QTextEdit* RichTextBox::Edit() const
{
    return Inert() ? nullptr : qobject_cast<QTextEdit*>(Widget());
}

void RichTextBox::EnsureDocument() const
{
    QTextEdit* e = EditOf(widget_);
    if (!e || (docValid_ && shownText_ == caption_))
        return;
    syncing_ = true;
    WrapForText(e, caption_);
    e->setPlainText(ToDocText(caption_));
    shownText_ = caption_;
    docValid_ = true;
    syncing_ = false;
}

void RichTextBox::WidgetTextChanged()
{
    QTextEdit* e = EditOf(widget_);
    if (syncing_ || Inert() || !e)
        return;
    const QString d = e->toPlainText();
    if (d == ToDocText(caption_))
        return;                  // a change of format only
    caption_ = FromDocText(d);
    shownText_ = caption_;
    WrapForText(e, caption_);
    if (Change)
        Change();
}

void RichTextBox::ApplyLook()
{
    Windowed::ApplyLook();
    QTextEdit* e = EditOf(widget_);
    if (!e)
        return;
    ApplyHideSelection(e, hideSelection_);
    e->setFrameShape(borderStyle_ ? QFrame::StyledPanel : QFrame::NoFrame);
    ApplyScrollBars(e, scrollBars_);
    if (noContextMenu_)
        e->setContextMenuPolicy(Qt::PreventContextMenu);
    e->setReadOnly(locked_);
    if (locked_)
        e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    GiveFontToText(e);
    if (visible_)
        EnsureDocument();
}

// What changed of the box's font is merged into all its text and into the format of text typed or
// set next; what did not change keeps the formats the Sel properties gave.
void RichTextBox::GiveFontToText(QTextEdit* e)
{
    const FontSpec& now = *font_;
    if (textFont_ == &now)
        return;
    const FontSpec* was = std::exchange(textFont_, &now);
    if (!was)
        return;             // the first font: the text follows the widget's font
    QTextCharFormat f;
    if (now.Name != was->Name)
        f.setFontFamilies(CachedFont(now).families());
    if (now.Size != was->Size && now.Size > 0)
        f.setFontPointSize(now.Size);
    if (now.Bold != was->Bold)
        f.setFontWeight(now.Bold ? QFont::Bold : QFont::Normal);
    if (now.Italic != was->Italic)
        f.setFontItalic(now.Italic);
    if (now.Underline != was->Underline)
        f.setFontUnderline(now.Underline);
    if (now.Strikethrough != was->Strikethrough)
        f.setFontStrikeOut(now.Strikethrough);
    if (f.properties().isEmpty())
        return;
    syncing_ = true;
    QTextCursor all(e->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(f);
    e->mergeCurrentCharFormat(f);
    syncing_ = false;
}

void RichTextBox::SetLocked(bool l)
{
    if (InertWrite())
        return;
    locked_ = l;
    ApplyLook();
}

void RichTextBox::SetNoContextMenu(bool on)
{
    if (InertWrite())
        return;
    noContextMenu_ = on;
    ApplyLook();
}

std::unique_ptr<QTextDocument> RichTextBox::TextLayout() const
{
    if (Inert())
        return nullptr;
    if (!WidgetWaits() || !visible_) {
        const QTextEdit* e = Edit();
        return std::unique_ptr<QTextDocument>(e ? e->document()->clone() : nullptr);
    }
    // The editor gives its document its font and its wrapping, and a shown box its text.
    auto d = std::make_unique<QTextDocument>();
    d->setDefaultFont(CachedFont(*font_));
    QTextOption option = d->defaultTextOption();
    option.setWrapMode(WrapModeFor(caption_));
    d->setDefaultTextOption(option);
    d->setPlainText(ToDocText(caption_));
    return d;
}

int RichTextBox::FrameWidth() const
{
    if (Inert())
        return 0;
    if (!WidgetWaits()) {
        const QTextEdit* e = EditOf(widget_);
        return e ? e->frameWidth() : 0;
    }
    if (!borderStyle_)
        return 0;
    static const int styled = [] {
        QFrame frame;
        frame.setFrameShape(QFrame::StyledPanel);
        return frame.frameWidth();
    }();
    return styled;
}

void RichTextBox::SetScrollBars(int s)
{
    if (InertWrite() || s < vbSBNone || s > vbBoth)
        return;
    scrollBars_ = s;
    ApplyLook();
}

std::pair<int, int> RichTextBox::SelectionSpan() const
{
    QTextEdit* e = Edit();
    if (!e)
        return {0, 0};
    EnsureDocument();
    const QTextCursor c = e->textCursor();
    return {DocToTextPos(caption_, c.selectionStart()), DocToTextPos(caption_, c.selectionEnd())};
}

void RichTextBox::Select(int start, int length)
{
    QTextEdit* e = Edit();
    if (!e)
        return;
    EnsureDocument();
    e->setTextCursor(CursorOver(e->document(), caption_, start, length));
}

void RichTextBox::SetSelText(const QString& text)
{
    if (InertWrite())
        return;
    QTextEdit* e = Edit();
    if (!e)
        return;
    const int start = SelStart(), length = SelLength();
    QTextCursor c = e->textCursor();
    syncing_ = true;
    WrapForText(e, caption_.left(start) + text + caption_.mid(start + length));
    c.insertText(ToDocText(text));      // the new text takes the format of the selection
    e->setTextCursor(c);
    syncing_ = false;
    const QString t = caption_.left(start) + text + caption_.mid(start + length);
    shownText_ = t;
    if (t == caption_)
        return;
    caption_ = t;
    if (Change)
        Change();
}

QTextCursor RichTextBox::SelectionCursor() const
{
    QTextEdit* e = Edit();
    if (!e)
        return QTextCursor();
    EnsureDocument();
    return e->textCursor();
}

// The format of the first selected character, or of the typing point.
QTextCharFormat RichTextBox::SelFormat() const
{
    QTextCursor c = SelectionCursor();
    if (c.isNull())
        return QTextCharFormat();
    if (c.hasSelection()) {
        const int first = c.selectionStart() + 1;
        c.clearSelection();
        c.setPosition(first);
    }
    return c.charFormat();
}

template <class F>
void RichTextBox::FormatSelection(F apply)
{
    if (InertWrite())
        return;
    QTextEdit* e = Edit();
    if (!e)
        return;
    EnsureDocument();
    QTextCharFormat f;
    apply(f);
    syncing_ = true;
    if (e->textCursor().hasSelection()) {
        QTextCursor c = e->textCursor();
        c.mergeCharFormat(f);
    } else {
        e->mergeCurrentCharFormat(f);
    }
    syncing_ = false;
}

QString RichTextBox::SelFontName() const
{
    const QStringList families = SelFormat().fontFamilies().toStringList();
    return families.isEmpty() ? font_->Name : families.first();
}

void RichTextBox::SetSelFontName(const QString& name)
{
    if (name.isEmpty())
        return;
    FormatSelection([&](QTextCharFormat& f) { f.setFontFamilies(QStringList{name}); });
    if (IsPhoneticFont(name))
        ShowPhoneticSelection();
}

// The digits of the selection drawn as the phonetic symbols they stand for, in their own format;
// the box's text keeps the digits.
void RichTextBox::ShowPhoneticSelection()
{
    if (InertWrite())
        return;
    QTextEdit* e = Edit();
    if (!e || !e->textCursor().hasSelection())
        return;
    QTextDocument* d = e->document();
    const int start = e->textCursor().selectionStart(), end = e->textCursor().selectionEnd();
    syncing_ = true;
    for (int p = start; p < end; ++p) {
        const QChar c = d->characterAt(p);
        if (c < u'0' || c > u'9')
            continue;
        QTextCursor one(d);
        one.setPosition(p);
        one.setPosition(p + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat format = one.charFormat();
        one.insertText(PhoneticShown(QString(c)), format);
    }
    syncing_ = false;
}

float RichTextBox::SelFontSize() const
{
    const double size = SelFormat().fontPointSize();
    return size > 0 ? float(size) : font_->Size;
}

void RichTextBox::SetSelFontSize(float points)
{
    if (points <= 0)
        return;
    FormatSelection([&](QTextCharFormat& f) { f.setFontPointSize(points); });
}

bool RichTextBox::SelBold() const
{
    const QTextCharFormat f = SelFormat();
    return f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::Bold : font_->Bold;
}

void RichTextBox::SetSelBold(bool b)
{
    FormatSelection([&](QTextCharFormat& f) { f.setFontWeight(b ? QFont::Bold : QFont::Normal); });
}

bool RichTextBox::SelItalic() const
{
    const QTextCharFormat f = SelFormat();
    return f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : font_->Italic;
}

void RichTextBox::SetSelItalic(bool i)
{
    FormatSelection([&](QTextCharFormat& f) { f.setFontItalic(i); });
}

bool RichTextBox::SelUnderline() const
{
    const QTextCharFormat f = SelFormat();
    return f.hasProperty(QTextFormat::TextUnderlineStyle) ? f.fontUnderline() : font_->Underline;
}

void RichTextBox::SetSelUnderline(bool u)
{
    FormatSelection([&](QTextCharFormat& f) { f.setFontUnderline(u); });
}

VbColor RichTextBox::SelColor() const
{
    const QTextCharFormat f = SelFormat();
    return f.hasProperty(QTextFormat::ForegroundBrush) ? FromQColor(f.foreground().color()) : foreColor_;
}

void RichTextBox::SetSelColor(VbColor c)
{
    FormatSelection([&](QTextCharFormat& f) { f.setForeground(ToQColor(c)); });
}

bool RichTextBox::SelBullet() const
{
    const QTextCursor c = SelectionCursor();
    return !c.isNull() && c.currentList() != nullptr;
}

// Bullets belong to paragraphs: every paragraph the selection touches gets or loses its bullet.
void RichTextBox::SetSelBullet(bool b)
{
    if (InertWrite())
        return;
    QTextEdit* e = Edit();
    if (!e)
        return;
    EnsureDocument();
    QTextCursor c = e->textCursor();
    syncing_ = true;
    if (b && !c.currentList()) {
        c.createList(QTextListFormat::ListDisc);
    } else if (!b) {
        QTextBlock block = e->document()->findBlock(c.selectionStart());
        const QTextBlock last = e->document()->findBlock(c.selectionEnd());
        for (; block.isValid(); block = block.next()) {
            if (QTextList* list = block.textList())
                list->remove(block);
            QTextCursor bc(block);
            QTextBlockFormat bf = block.blockFormat();
            bf.setIndent(0);
            bc.setBlockFormat(bf);
            if (block == last)
                break;
        }
    }
    syncing_ = false;
}

bool RichTextBox::LoadFile(const QString& path, RichFileType type)
{
    if (InertWrite())
        return false;
    const FileText file = LoadRichTextFile(path, type);
    if (file.status != ReadStatus::Ok && file.status != ReadStatus::Empty)
        return false;
    fileName_ = path;
    const bool formatted = visible_ && type == RichFileType::Rtf;
    if (formatted && !WidgetWaits() && ShowFormatted(path, file.text))
        return true;
    SetText(file.text);
    // A box whose editor waits keeps the file for its formatting until the editor is made.
    if (formatted && WidgetWaits()) {
        FileBytes bytes = ReadFileBytes(path);
        if (bytes.status == ReadStatus::Ok && IsRtf(bytes.bytes))
            heldFile_ = HeldFile{std::move(bytes.bytes), file.text, font_};
    }
    return true;
}

// Shows the file's formatting when the formatted document reads as the same text.
bool RichTextBox::ShowFormatted(const QString& path, const QString& text)
{
    QTextEdit* e = EditOf(widget_);
    const FileBytes bytes = ReadFileBytes(path);
    if (!e || bytes.status != ReadStatus::Ok || !IsRtf(bytes.bytes) || !ShowFormattedIn(e, bytes.bytes, text))
        return false;
    const bool changed = text != caption_;
    caption_ = text;
    if (changed && Change)
        Change();
    return true;
}

// The formatted document in the editor; it stands for the text when it reads as the same text.
bool RichTextBox::ShowFormattedIn(QTextEdit* e, const QByteArray& rtf, const QString& text) const
{
    syncing_ = true;
    WrapForText(e, text);
    RtfToDocument(rtf, *e->document());
    syncing_ = false;
    if (e->toPlainText() != ToDocText(text)) {
        docValid_ = false;
        return false;
    }
    shownText_ = text;
    docValid_ = true;
    return true;
}

bool RichTextBox::SaveFile(const QString& path, RichFileType type)
{
    if (InertWrite())
        return false;
    return SaveRichTextFile(path, caption_, type);
}

void RichTextBox::SetFileName(const QString& path)
{
    LoadFile(path);
}

void RichTextBox::HideCaret()
{
    if (InertWrite())
        return;
    QTextEdit* e = Edit();
    if (!e)
        return;
    const int width = e->cursorWidth() ? e->cursorWidth() : 1;
    e->setCursorWidth(0);
    filter_->restoreCaret = [e, width] { e->setCursorWidth(width); };
}

int RichTextBox::CharFromPos(int x, int y) const
{
    QTextEdit* e = Edit();
    if (!e)
        return 0;
    EnsureDocument();
    const QPoint v = e->viewport()->mapFrom(e, QPoint(x, y));
    return DocToTextPos(caption_, e->cursorForPosition(v).position());
}

void RichTextBox::CopyDesignFrom(const Control& t)
{
    if (auto* b = dynamic_cast<const RichTextBox*>(&t)) {
        locked_ = b->locked_;
        scrollBars_ = b->scrollBars_;
        hideSelection_ = b->hideSelection_;
    }
    Control::CopyDesignFrom(t);
}

}  // namespace platform
