#pragma once

#include <QString>
#include <QTextCharFormat>

#include <memory>
#include <optional>
#include <utility>

#include "common/rtf.h"
#include "platform/windowed.h"

class QTextCursor;
class QTextDocument;
class QTextEdit;

namespace platform {

class EditFilter;

// The alignment of a one-line box's text for the old alignment code (0 left, 1 right, 2 centre).
Qt::Alignment LineAlignment(int alignment);

// A control that hides its selection shows none while it does not have the focus.
void ApplyHideSelection(QWidget* w, bool hide);

// Scroll-bar settings of the text controls.
enum ScrollBarsConstant { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

// What text boxes and rich-text boxes share: the selection, in 0-based positions of Text.
class TextControl : public Windowed
{
public:
    int SelStart() const { return SelectionSpan().first; }
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const { return caption_.mid(SelStart(), SelLength()); }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool h);

protected:
    // The selection's start and end; the caret when both are equal.
    virtual std::pair<int, int> SelectionSpan() const = 0;
    virtual void Select(int start, int length) = 0;

    bool hideSelection_ = true;
    EditFilter* filter_ = nullptr;
};

// A text box. Text holds line breaks as CR LF, and every character position (SelStart, SelLength,
// CharFromPos) is 0-based and counts the characters of Text, a CR LF pair as two. Change fires on
// every change of the text, typed or set by code.
class TextBox : public TextControl
{
public:
    TextBox();

    // Design-time switch between a one-line and a multi-line box; it rebuilds the box's window.
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool m);
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int s);
    // A locked box takes no typing; code still changes its text.
    bool Locked() const { return locked_; }
    void SetLocked(bool l);
    // The most characters the learner may type; 0 is no limit. Text set by code is never cut.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    // One character shown for every character of a one-line box; empty shows the text.
    const QString& PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(const QString& c);
    void SetSelText(const QString& text);

    // Typing boxes: no edit menu on a right click, and no input method between the keys and the box.
    void SetNoContextMenu(bool on);
    void SetNoInputMethod(bool on);
    // Hides the caret until the box loses the focus.
    void HideCaret();
    // The position of the character nearest to a point given in pixels of the box.
    int CharFromPos(int x, int y) const;

    void CopyDesignFrom(const Control& t) override;

protected:
    void ApplyLook() override;
    void BuildWidget() override;

private:
    // Makes the box's window again for a new kind of box (one line or many).
    void Rebuild();
    bool Phonetic() const;
    QString Shown(const QString& text) const;
    QWidget* MakeLineEdit();
    QWidget* MakePlainEdit();
    void WidgetTextChanged();
    QString WidgetText() const;
    int CaretIn(const QString& t) const;
    void ShowText();
    void ApplyEditLook();
    std::pair<int, int> SelectionSpan() const override;
    void Select(int start, int length) override;

    bool multiLine_ = false, locked_ = false;
    bool noContextMenu_ = false, noInputMethod_ = false;
    int scrollBars_ = vbSBNone, maxLength_ = 0;
    QString passwordChar_;
    bool syncing_ = false;
};

// A rich-text box. Text is the plain text (CR LF line breaks) and positions count its characters
// as the text box does; the Sel properties format the selection, or the typing point when nothing
// is selected. A hidden box keeps its text without laying it out, so the program's many hidden
// file holders cost no layout; its editor is made when first needed (shown, drawn, or asked for
// its selection, formats, caret or positions), as the first editor made brings in the text
// document's machinery and the holders are never shown.
class RichTextBox : public TextControl
{
public:
    RichTextBox();

    bool Locked() const { return locked_; }
    void SetLocked(bool l);
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int s);
    void SetSelText(const QString& text);

    // The box's font is the font of all its text: a change of it (name, size, style) reaches every
    // character, and the text set after it, over the formats the Sel properties gave. The Sel
    // properties give the format of the first selected character; setting formats the whole
    // selection.
    QString SelFontName() const;
    void SetSelFontName(const QString& name);
    float SelFontSize() const;
    void SetSelFontSize(float points);
    bool SelBold() const;
    void SetSelBold(bool b);
    bool SelItalic() const;
    void SetSelItalic(bool i);
    bool SelUnderline() const;
    void SetSelUnderline(bool u);
    VbColor SelColor() const;
    void SetSelColor(VbColor c);
    bool SelBullet() const;
    void SetSelBullet(bool b);

    // Loads a file as the old control did: the plain text of an RTF file, or the text of any other
    // file. False, with the text unchanged, when the file is missing or unreadable. A visible box
    // also shows an RTF file's formatting.
    bool LoadFile(const QString& path, RichFileType type = RichFileType::Rtf);
    // Saves the text, as an RTF document or as plain text; false when the write failed.
    bool SaveFile(const QString& path, RichFileType type = RichFileType::Rtf);
    const QString& FileName() const { return fileName_; }
    // Assigning a file name loads the file.
    void SetFileName(const QString& path);

    void HideCaret();
    // The position of the character nearest to a point given in pixels of the box.
    int CharFromPos(int x, int y) const;
    // No edit menu on a right click, nor for the box's container: the program's handler takes it.
    void SetNoContextMenu(bool on);
    // A copy of the document the box's editor lays its text out in, to fit the box to its text;
    // for a shown box whose editor waits, a document of its text in its font as the editor would
    // hold it, so that fitting the box makes no editor. None for a stand-in.
    std::unique_ptr<QTextDocument> TextLayout() const;
    // The width of the editor's frame, pixels.
    int FrameWidth() const;

    void CopyDesignFrom(const Control& t) override;
    void SetCaption(const QString& s) override;

protected:
    void ApplyLook() override;
    void BuildWidget() override;
    bool HoldsLookWhileHidden() const override { return false; }   // its document lays out in the font

private:
    // An RTF file loaded while the widget waited: its bytes, the text it was loaded as and the
    // box's font then.
    struct HeldFile
    {
        QByteArray bytes;
        QString text;
        const FontSpec* font;
    };

    // The editor, made now if it waits; none for a stand-in.
    QTextEdit* Edit() const;
    bool ShowFormattedIn(QTextEdit* e, const QByteArray& rtf, const QString& text) const;
    void EnsureDocument() const;
    void WidgetTextChanged();
    QTextCursor SelectionCursor() const;
    QTextCharFormat SelFormat() const;
    bool ShowFormatted(const QString& path, const QString& text);
    std::pair<int, int> SelectionSpan() const override;
    void Select(int start, int length) override;
    template <class F> void FormatSelection(F apply);
    void ShowPhoneticSelection();
    void GiveFontToText(QTextEdit* e);

    const FontSpec* textFont_ = nullptr;    // the box's font its text was last given
    bool locked_ = false, noContextMenu_ = false;
    int scrollBars_ = vbSBNone;
    QString fileName_;
    std::optional<HeldFile> heldFile_;
    mutable QString shownText_;     // the text the document holds, when docValid_
    mutable bool docValid_ = true;
    mutable bool syncing_ = false;
};

}  // namespace platform
