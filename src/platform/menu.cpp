#include "platform/menu.h"

#include <QActionGroup>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>

#include "platform/form.h"
#include "platform/screen.h"

namespace platform {

namespace {
Menu* g_lastPopup = nullptr;
bool g_showInTestMode = false;

// A submenu of a submenu opens on the side its own menu opened to, where the screen has room
// there, as desktop menus do: Qt puts every submenu on the right where it fits, which laid the
// third level over the first once the second had opened to the left.
class SubmenuSide : public QObject
{
public:
    explicit SubmenuSide(QMenu* sub) : QObject(sub) { sub->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto* sub = static_cast<QMenu*>(o);
        auto* parent = qobject_cast<QMenu*>(sub->parent());
        auto* grand = parent ? qobject_cast<QMenu*>(parent->parent()) : nullptr;
        if (!grand || !sub->screen())
            return false;
        const QRect p = parent->geometry(), g = grand->geometry(), screen = sub->screen()->availableGeometry();
        QRect s = sub->geometry();
        const bool parentLeft = p.center().x() < g.center().x();
        const bool subLeft = s.center().x() < p.center().x();
        if (parentLeft == subLeft)
            return false;
        // The same overlap or gap on the other side of the menu.
        if (parentLeft) {
            const int gap = s.left() - p.right() - 1;
            s.moveRight(p.left() - 1 - gap);
        } else {
            const int gap = p.left() - 1 - s.right();
            s.moveLeft(p.right() + 1 + gap);
        }
        if (s.left() >= screen.left() && s.right() <= screen.right())
            sub->move(s.topLeft());
        return false;
    }
};
}  // namespace

Menu& Menu::Add(const QString& caption, const QString& name)
{
    owned_.push_back(std::make_unique<Menu>(caption));
    Menu& item = *owned_.back();
    item.Name = name;
    item.Index = int(items_.size());
    items_.push_back(&item);
    return item;
}

Menu& Menu::Attach(Menu& item)
{
    items_.push_back(&item);
    return item;
}

Menu* Menu::Find(const QString& name)
{
    if (Name == name)
        return this;
    for (Menu* m : items_)
        if (Menu* found = m->Find(name))
            return found;
    return nullptr;
}

void Menu::Fill(QMenu* qm, const std::function<bool(Menu& item)>& chosen)
{
    for (Menu* item : items_) {
        if (!item->Visible)
            continue;
        if (item->Caption == QLatin1String("-")) {
            qm->addSeparator();
            continue;
        }
        // "&" shows as itself, never as a shortcut mark.
        QString text = item->ShownCaption.isEmpty() ? item->Caption : item->ShownCaption;
        text.replace(u'&', QStringLiteral("&&"));
        if (!item->items_.empty()) {
            QMenu* sub = qm->addMenu(text);
            new SubmenuSide(sub);
            sub->setEnabled(item->Enabled);
            item->Fill(sub, chosen);
            continue;
        }
        QAction* a = qm->addAction(text);
        a->setEnabled(item->Enabled);
        a->setCheckable(item->Checked || item->RadioCheck);
        a->setChecked(item->Checked);
        if (item->RadioCheck) {
            auto* group = new QActionGroup(a);     // a one-item group draws the round bullet
            group->setExclusive(false);
            group->addAction(a);
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        Menu* target = item;
        QObject::connect(a, &QAction::triggered, a, [target, chosen] {
            if (EventHandlersStopped())
                return;
            if (chosen && !chosen(*target))
                return;
            if (target->Click)
                target->Click();
        });
    }
}

void Menu::Popup(QWidget* parent, const std::function<bool(Menu& item)>& chosen)
{
    g_lastPopup = this;
    if (TestMode() && !g_showInTestMode)
        return;
    QMenu qm(parent);
    Fill(&qm, chosen);
    const QPointF p = Screen::CursorPos();
    qm.exec(QPoint(Screen::ToPixelsX(p.x()), Screen::ToPixelsY(p.y())));
}

Menu* Menu::LastPopup() { return g_lastPopup; }
void Menu::ClearLastPopup() { g_lastPopup = nullptr; }
void Menu::ShowInTestMode(bool on) { g_showInTestMode = on; }

}  // namespace platform
