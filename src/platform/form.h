#pragma once

#include <QPixmap>
#include <QPointer>

#include <functional>

#include "platform/container.h"
#include "platform/control.h"

namespace platform {

class FormWindow;
class Menu;

// A top-level window with the old life cycle: Load runs Form_Load once, Show makes it visible
// (modal shows wait until it is hidden), Unload asks QueryUnload and Form_Unload and then lets
// its slot destroy it. Geometry is in screen twips, off-screen places included.
class Form : public Control, public Container
{
public:
    Form();
    ~Form() override;

    void Load();
    bool Loaded() const { return loaded_; }
    void Show(int modal = 0, Form* owner = nullptr);
    void Hide();
    // Runs QueryUnload and Form_Unload; false when one of them cancelled.
    bool QueryAndUnload(int unloadMode);

    int WindowState() const { return windowState_; }
    void SetWindowState(int s);
    bool KeyPreview = false;
    bool ShowInTaskbar = true;
    double ScaleWidth() const { return Width(); }
    double ScaleHeight() const { return Height(); }

    // Window kinds: a tool window belongs to its owner and shows without taking activation where
    // asked; top-most stays above other windows; frameless is BorderStyle 0.
    void SetToolWindow(bool tool, bool showWithoutActivating = false);
    void SetTopMost(bool top);
    bool TopMost() const { return topMost_; }
    void SetOwner(Form* owner);
    // Pixels of this colour become transparent and let the pointer through.
    void SetTransparentColor(VbColor key);

    void LoadPicture(const QString& path);
    void PopupMenu(Menu& menu);
    // A popup menu of this window is about to show; an item chosen from it runs its Click only
    // when PopupItemChosen, where set, agrees.
    std::function<void()> PopupOpening;
    std::function<bool(Menu& item)> PopupItemChosen;
    bool IsActive() const;
    // Makes a shown window the active one, the one the keys go to, also the keys pressed before
    // the window system has made it active; a hidden window stays as it is.
    void SetFocus() override;
    QWidget* Window() const;

    // Life-cycle events, overridden by each form.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel, (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}

    // Set by the form's slot: destroys this form after an unload.
    std::function<void()> Release;
    // A close from the window manager runs the same unload as code.
    void CloseRequested();

    VbColor SurfaceBackColor() const override { return backColor_; }
    const QPixmap* SurfacePicture() const override { return &picture_; }
    int SurfaceMousePointer() const override { return mousePointer_; }
    void SurfaceMouse(int kind, int button, int shift, double x, double y) override;
    void WindowMovedOrResized();
    void WindowActivation(bool active);
    // Whether the window is to show, and is not on the screen only because its owner is not.
    bool WaitsForOwner() const;

protected:
    void Changed(bool geometry) override;
    void ApplyFlags();

private:
    void ApplyGeometry();
    // Takes the window off the screen, on a screen with a window manager once the program has
    // finished what it is doing; a show before then keeps it on the screen.
    void HideWindow();
    // Whether the window is on the screen and stays there.
    bool OnScreen() const;

    bool loaded_ = false, shownOnce_ = false, unloading_ = false, hidePending_ = false;
    int windowState_ = 0;
    bool tool_ = false, noActivate_ = false, topMost_ = false, transparent_ = false;
    VbColor transparentKey_ = 0;
    QPointer<QWidget> ownerWindow_;     // the owner's window; gone when the owner's form is destroyed
    QPixmap picture_;
    FormWindow* window_ = nullptr;      // deleted by this form alone, never with an owner's window
};

// Whether the program runs under tests: modal shows and message boxes never block.
bool TestMode();
void SetTestMode(bool on);

}  // namespace platform
