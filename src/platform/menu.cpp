#include "platform/menu.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QPointer>

#include "platform/form.h"
#include "platform/screen.h"

namespace platform {

namespace {
Menu* g_lastPopup = nullptr;
bool g_showInTestMode = false;
}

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
