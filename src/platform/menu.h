#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QWidget;

namespace platform {

// A menu item with the old properties; items with sub-items open sub-menus. A caption of "-"
// is a separator. RadioCheck draws the check mark as a round bullet. A menu holds the items it
// made (Add) and items that live elsewhere (Attach), in one order.
class Menu
{
public:
    Menu() = default;
    explicit Menu(const QString& caption) : Caption(caption) {}
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    QString Caption;
    QString Name;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    bool RadioCheck = false;
    QString Tag;
    int Index = 0;
    std::function<void()> Click;
    // The text shown in place of Caption while not empty (Caption keeps its own text).
    QString ShownCaption;

    Menu& Add(const QString& caption, const QString& name = QString());
    // Places an item that lives elsewhere as the next item of this menu; it must outlive it.
    Menu& Attach(Menu& item);
    const std::vector<Menu*>& Items() const { return items_; }
    Menu* Find(const QString& name);

    // Shows the sub-items as a popup at the pointer and runs the chosen item's Click, unless
    // `chosen`, where given, refuses the item. In test mode the popup is recorded (LastPopup)
    // instead of shown.
    void Popup(QWidget* parent, const std::function<bool(Menu& item)>& chosen = {});
    static Menu* LastPopup();
    static void ClearLastPopup();
    // Benchmarks that time a real popup turn this on: the popups then show in test mode too.
    static void ShowInTestMode(bool on);

private:
    void Fill(QMenu* qm, const std::function<bool(Menu& item)>& chosen);
    std::vector<std::unique_ptr<Menu>> owned_;
    std::vector<Menu*> items_;
};

}  // namespace platform
