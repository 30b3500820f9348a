// A control's popup menu:
//
//     auto* menu = new PopupMenu("pmControl", ui_.mTL);
//     menu->AddItem("mnGster1", strings::kShowAll(), [this] { ui_.mTL->expandAll(); });
//     menu->addSeparator();
#pragma once

#include <QMenu>

#include <functional>
#include <string_view>

namespace mv {

class PopupMenu : public QMenu {
public:
    using Command = std::function<void()>;
    // Runs the command of the item at `index` of its menu, with whatever is to be done around it.
    using Hook = std::function<void(const QAction& item, int index, const Command& command)>;

    // Belongs to `control`, and opens on its context-menu event.
    PopupMenu(const char* name, QWidget* control);

    // What `command` throws is shown to the user.
    QAction* AddItem(const char* name, std::string_view caption, Command command);
    PopupMenu* AddSubMenu(const char* name, std::string_view caption);

    // Holds for the sub-menus too.
    void SetHook(Hook hook) { hook_ = std::move(hook); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PopupMenu& Root() const;

    Hook hook_;
};

} // namespace mv
