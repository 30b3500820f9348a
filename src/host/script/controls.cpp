/*
 * Finds widgets by object name or by the caption a user reads, and works them with clicks and
 * events sent through Qt. LookFor gathers the candidates, drops those of the wrong kind and takes
 * the first that is or can be made visible; FindControl turns its null into an Error. Press, Type
 * and OpenPopupMenu go through Touch first, so a disabled control is refused before it receives
 * anything.
 */
#include "host/script/controls.h"

#include "sdk/status.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

namespace mv::host {

namespace {

// A caption without what only adorns it.
QString Bare(const QString& caption)
{
    // Captions that differ only in mnemonics, spacing and closing punctuation compare equal:
    // "&Name :" becomes "Name :" here and "Name" after the loop.
    QString bare = caption.simplified().remove('&');
    while (bare.endsWith(':') || bare.endsWith('.') || bare.endsWith(u'…') || bare.endsWith(' '))
        bare.chop(1);
    // A caption made of nothing but such marks, as "..." on a browse button, stays as it is, or it
    // would equal every other one of its sort.
    return bare.isEmpty() ? caption : bare;
}

bool SameCaption(const QString& caption, const QString& name)
{
    // Without the first test an empty name would match each widget that has no caption.
    return !caption.isEmpty() && Bare(caption) == Bare(name);
}

// A label without a buddy belongs to the control that was made after it.
QWidget* ControlOf(const QLabel& label)
{
    if (label.buddy())
        return label.buddy();
    QWidget* next = label.nextInFocusChain();
    // The focus chain is a ring, so the walk ends at the label itself when nothing else in it
    // takes the focus.
    while (next != &label && next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    return next;
}

// A group's title names its radio items, or else the one edit that it holds, as a label beside it would.
QWidget* ControlOf(QGroupBox& group)
{
    if (!group.findChildren<QRadioButton*>().isEmpty())
        return &group;
    const QList<QLineEdit*> edits = group.findChildren<QLineEdit*>();
    return edits.size() == 1 ? static_cast<QWidget*>(edits.front()) : &group;
}

// Null unless the widget shows that caption.
QWidget* CaptionedBy(QWidget* widget, const QString& name)
{
    if (const auto* label = qobject_cast<QLabel*>(widget))
        return SameCaption(label->text(), name) ? ControlOf(*label) : nullptr;
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        return SameCaption(button->text(), name) ? widget : nullptr;
    auto* group = qobject_cast<QGroupBox*>(widget);
    return group && SameCaption(group->title(), name) ? ControlOf(*group) : nullptr;
}

// Component names come before captions.
QList<QWidget*> Candidates(QWidget& window, const QString& name)
{
    QList<QWidget*> named, captioned;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also descends into dialogs that have this window as their parent; their
        // controls belong to another window.
        if (widget->window() != window.window())
            continue;
        if (!name.isEmpty() && widget->objectName() == name)
            named.append(widget);
        else if (QWidget* control = CaptionedBy(widget, name))
            captioned.append(control);
    }
    return named + captioned;
}

void BringPageForward(const QWidget& control)
{
    // Goes from the innermost tab widget outwards, because a control is visible only when its page
    // is the current one at each level. A page whose tab is disabled or hidden is not turned to,
    // as a user could not reach it.
    for (QWidget* outer = control.parentWidget(); outer; outer = outer->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(outer))
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->widget(page)->isAncestorOf(&control) && tabs->isTabEnabled(page) &&
                    tabs->isTabVisible(page))
                    tabs->setCurrentIndex(page);
}

void SendKey(QWidget& receiver, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&receiver, &release);
}

} // namespace

QWidget* LookFor(QWidget& window, const QString& name, ControlKinds kinds)
{
    QList<QWidget*> found = Candidates(window, name);
    found.removeIf([&](QWidget* control) {
        return std::ranges::none_of(kinds, [&](const QMetaObject* kind) { return kind->cast(control); });
    });
    // Visible controls go first, so a page is turned only when none of the matches is on the
    // screen. The partition is stable and so keeps component names before captions within both
    // halves.
    std::ranges::stable_partition(found, &QWidget::isVisible);
    for (QWidget* control : found) {
        BringPageForward(*control);
        if (control->isVisible())
            return control;
    }
    return nullptr;
}

QWidget& FindControl(QWidget& window, const QString& name, ControlKinds kinds)
{
    if (QWidget* control = LookFor(window, name, kinds))
        return *control;
    throw Error("pencerede böyle bir denetim görünmüyor: " + name.toStdString());
}

void Touch(QWidget& control)
{
    if (!control.isEnabled())
        throw Error("denetim etkin değil");
    // StrongFocus and WheelFocus contain the ClickFocus bits. A control with TabFocus alone leaves
    // the focus where it was.
    if (control.focusPolicy() & Qt::ClickFocus)
        control.setFocus(Qt::MouseFocusReason);
}

void Press(QAbstractButton& button)
{
    Touch(button);
    button.click();
}

void Type(QLineEdit& edit, const QString& text)
{
    Touch(edit);
    if (edit.isReadOnly())
        throw Error("alana yazılamıyor");
    // The old text is deleted as a selection, so an empty `text` just clears the field.
    edit.selectAll();
    SendKey(edit, Qt::Key_Delete);
    // Going by code points sends a character beyond 16 bits as one key and not as two surrogates.
    // Qt's key codes for letters are those of the capitals: "a" goes out as key 0x41 with the text
    // "a".
    for (const char32_t letter : text.toUcs4())
        SendKey(edit, static_cast<int>(QChar::toUpper(letter)), QString::fromUcs4(&letter, 1));
}

void OpenPopupMenu(QWidget& control)
{
    Touch(control);
    const auto* scrolled = qobject_cast<QAbstractScrollArea*>(&control);
    // A scroll area takes its context menu events through the viewport, and the position has to be
    // in the viewport's coordinates.
    QWidget* const surface = scrolled ? scrolled->viewport() : &control;
    const QPoint at = surface->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QApplication::sendEvent(surface, &event);
}

void ChooseItem(QMenu& menu, const QString& item)
{
    const QList<QAction*> actions = menu.actions();
    const auto found = std::ranges::find_if(actions, [&](const QAction* action) {
        // An action without an object name must not match an empty item, hence the test of `item`.
        return action->isVisible() && action->isEnabled() && !action->isSeparator() &&
               (SameCaption(action->text(), item) || (!item.isEmpty() && action->objectName() == item));
    });
    if (found == actions.end())
        throw Error("menüde böyle bir seçenek yok: " + item.toStdString());
    // Return triggers the active action, so it has to be set before the key is sent.
    menu.setActiveAction(*found);
    // The menu may be gone before the key would come up.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&menu, &enter);
}

} // namespace mv::host
