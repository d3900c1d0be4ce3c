#include "platform/edit_line.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "platform/container.h"
#include "platform/text_controls.h"

namespace platform {

// The text box that stands over the edit line the learner reached, raising that line's events,
// and the hidden line edit that draws every other line of the same template as the box would.
class SharedEditor
{
public:
    SharedEditor();
    EditLine* Current() const { return current_; }
    // Moves the box over the line with the line's text and look.
    void Engage(EditLine& line);
    // Gives the box the line's text and look again while it stands over that line.
    void Sync(const EditLine& line);
    void Release(const EditLine& line);
    TextBox& Box() { return box_; }
    QLineEdit& Stamp() { return stamp_; }

private:
    TextBox box_;
    QLineEdit stamp_;
    EditLine* current_ = nullptr;
    bool syncing_ = false;
};

SharedEditor::SharedEditor()
{
    box_.Click = [this] { if (current_) current_->Click(); };
    box_.DblClick = [this] { if (current_) current_->DblClick(); };
    box_.GotFocus = [this] { if (current_) current_->GotFocus(); };
    box_.LostFocus = [this] { if (current_) current_->LostFocus(); };
    box_.MouseDown = [this](int b, int s, double x, double y) { if (current_) current_->MouseDown(b, s, x, y); };
    box_.MouseMove = [this](int b, int s, double x, double y) { if (current_) current_->MouseMove(b, s, x, y); };
    box_.MouseUp = [this](int b, int s, double x, double y) { if (current_) current_->MouseUp(b, s, x, y); };
    box_.KeyDown = [this](int& k, int s) { if (current_) current_->KeyDown(k, s); };
    box_.KeyUp = [this](int& k, int s) { if (current_) current_->KeyUp(k, s); };
    box_.KeyPress = [this](int& k) { if (current_) current_->KeyPress(k); };
    // What the learner types is the line's text.
    box_.Change = [this] {
        if (current_ && !syncing_)
            current_->SetCaption(box_.Text());
    };
}

void SharedEditor::Engage(EditLine& line)
{
    if (current_ == &line)
        return;
    current_ = &line;
    Sync(line);
    box_.ZOrder(0);
}

void SharedEditor::Sync(const EditLine& line)
{
    if (current_ != &line)
        return;
    syncing_ = true;
    if (box_.Parent() != line.Parent())
        box_.SetContainer(line.Parent());
    box_.Move(line.Left(), line.Top(), line.Width(), line.Height());
    box_.SetFont(line.Font());
    box_.SetForeColor(line.ForeColor());
    box_.SetBackColor(line.BackColor());
    box_.SetBorderStyle(line.BorderStyle());
    box_.SetAlignment(line.Alignment());
    box_.SetMousePointer(line.MousePointer());
    if (box_.ToolTipText() != line.ToolTipText())
        box_.SetToolTipText(line.ToolTipText());
    if (box_.Locked() != line.Locked())
        box_.SetLocked(line.Locked());
    box_.SetNoContextMenu(line.noContextMenu_);
    box_.SetEnabled(line.Enabled());
    box_.SetText(line.Text());
    box_.SetVisible(line.Visible());
    syncing_ = false;
}

void SharedEditor::Release(const EditLine& line)
{
    if (current_ != &line)
        return;
    current_ = nullptr;
    box_.SetVisible(false);
}

EditLine::EditLine()
{
    backColor_ = vbWindowBackground;
    foreColor_ = vbWindowText;
    borderStyle_ = 1;
}

EditLine::~EditLine()
{
    if (editor_)
        editor_->Release(*this);
}

SharedEditor& EditLine::Editor() const
{
    if (!editor_)
        editor_ = std::make_shared<SharedEditor>();
    return *editor_;
}

void EditLine::SetLocked(bool l)
{
    if (InertWrite() || l == locked_)
        return;
    locked_ = l;
    Changed(false);
}

void EditLine::SetNoContextMenu(bool on)
{
    if (InertWrite() || on == noContextMenu_)
        return;
    noContextMenu_ = on;
    Changed(false);
}

void EditLine::HideCaret()
{
    if (!InertWrite() && editor_ && editor_->Current() == this)
        editor_->Box().HideCaret();
}

int EditLine::CharFromPos(int x, int y)
{
    if (Inert())
        return 0;
    Editor().Engage(*this);
    return editor_->Box().CharFromPos(x, y);
}

void EditLine::SetFocus()
{
    if (InertWrite() || !container_)
        return;
    Editor().Engage(*this);
    editor_->Box().SetFocus();
}

void EditLine::PointerOver()
{
    if (!Inert() && visible_ && enabled_)
        Editor().Engage(*this);
}

void EditLine::CopyDesignFrom(const Control& t)
{
    Control::CopyDesignFrom(t);
    if (auto* l = dynamic_cast<const EditLine*>(&t)) {
        locked_ = l->locked_;
        noContextMenu_ = l->noContextMenu_;
        // Every line made from one template shares its editor.
        l->Editor();
        editor_ = l->editor_;
    }
}

void EditLine::Changed(bool geometry)
{
    Windowless::Changed(geometry);
    if (editor_)
        editor_->Sync(*this);
}

// Drawn by the same kind of line edit the editor is, set up as the editor would be over this line.
void EditLine::Paint(QPainter& p) const
{
    QLineEdit& stamp = Editor().Stamp();
    const QRect r = PixelRect();
    stamp.setFrame(borderStyle_ != 0);
    stamp.setAlignment(LineAlignment(alignment_));
    stamp.setEnabled(enabled_);
    stamp.setFont(CachedFont(*font_));
    QPalette pal = stamp.palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(role, ToQColor(backColor_));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, ToQColor(foreColor_));
    stamp.setPalette(pal);
    stamp.setText(caption_);
    stamp.setCursorPosition(0);
    stamp.resize(r.size());
    // Rendered apart and then drawn: a widget rendered straight into the painter of a widget
    // that is itself painted inside a window lands at the window's offsets, not the widget's.
    QPixmap shot(r.size());
    shot.fill(Opaque() ? ToQColor(backColor_) : QColor(Qt::transparent));
    stamp.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    p.drawPixmap(r.topLeft(), shot);
}

}  // namespace platform
