#include "mvcontrol/controls/popup_menu.h"

#include "mvcontrol/frame/handlers.h"
#include "platform/qt_text.h"

#include <QContextMenuEvent>

namespace mv {

PopupMenu::PopupMenu(const char* name, QWidget* control) : QMenu(control)
{
    setObjectName(name);
    control->installEventFilter(this);
}

QAction* PopupMenu::AddItem(const char* name, std::string_view caption, Command command)
{
    QAction* const item = addAction(ToQt(caption));
    item->setObjectName(name);
    OnSignal(item, &QAction::triggered, this, [this, item, command = std::move(command)] {
        if (const Hook& hook = Root().hook_)
            hook(*item, static_cast<int>(actions().indexOf(item)), command);
        else
            command();
    });
    return item;
}

PopupMenu* PopupMenu::AddSubMenu(const char* name, std::string_view caption)
{
    auto* const subMenu = new PopupMenu(name, this);
    removeEventFilter(subMenu);
    subMenu->setTitle(ToQt(caption));
    addMenu(subMenu);
    return subMenu;
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent() || event->type() != QEvent::ContextMenu)
        return false;
    popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    event->accept();
    return true;
}

const PopupMenu& PopupMenu::Root() const
{
    const auto* above = dynamic_cast<const PopupMenu*>(parent());
    return above ? above->Root() : *this;
}

} // namespace mv
