#pragma once

#include <memory>

#include "platform/windowless.h"

namespace platform {

class SharedEditor;

// A one-line text box that its container draws, looking as a box with a window would, until the
// learner's pointer reaches it or the program gives it the focus: then one editor (a real text
// box), shared by every box made from the same template, stands over it with its text and look,
// and the editor's events are the box's. A lesson's thousands of sentence boxes then cost one
// editor. Text, look, geometry and visibility read back as set on the box, the editor or not; the
// box stands above the windowless controls of its container, as a windowed one does.
class EditLine : public Windowless
{
public:
    EditLine();
    ~EditLine() override;

    // A locked box takes no typing; code still changes its text.
    bool Locked() const { return locked_; }
    void SetLocked(bool l);
    // No edit menu on a right click.
    void SetNoContextMenu(bool on);
    // Hides the caret until the box loses the focus.
    void HideCaret();
    // The position of the character nearest to a point given in pixels of the box.
    int CharFromPos(int x, int y);
    void SetFocus() override;

    void Paint(QPainter& p) const override;
    bool StandsAsWindow() const override { return true; }
    // A box without a border fills its rectangle with its back colour.
    bool Opaque() const override { return borderStyle_ == 0; }
    bool RaisesClick() const override { return false; }
    void PointerOver() override;
    void CopyDesignFrom(const Control& t) override;

protected:
    void Changed(bool geometry) override;

private:
    friend class SharedEditor;
    // The editor of this box's template, made on the first need.
    SharedEditor& Editor() const;

    mutable std::shared_ptr<SharedEditor> editor_;
    bool locked_ = false, noContextMenu_ = false;
};

}  // namespace platform
