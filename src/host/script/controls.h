// Finding controls and working them as a user does. What a user could not do throws an Error.
#pragma once

#include <QWidget>

class QAbstractButton;
class QLineEdit;
class QMenu;

namespace mv::host {

using ControlKinds = std::initializer_list<const QMetaObject*>;

// The control of one of these kinds with that component name, caption or label. When it is on a hidden tab page,
// the page is brought forward.
QWidget& FindControl(QWidget& window, const QString& name, ControlKinds kinds);

// Null when no such control is on the screen.
QWidget* LookFor(QWidget& window, const QString& name, ControlKinds kinds);

template <class Control> Control& Find(QWidget& window, const QString& name)
{
    return static_cast<Control&>(FindControl(window, name, {&Control::staticMetaObject}));
}

// Moves the focus as a click on the control would, so that an edit that had it takes its text.
void Touch(QWidget& control);

void Press(QAbstractButton& button);
void Type(QLineEdit& edit, const QString& text);
void OpenPopupMenu(QWidget& control);
void ChooseItem(QMenu& menu, const QString& item);

} // namespace mv::host
