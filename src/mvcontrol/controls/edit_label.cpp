/*
 * Keeps a label placed beside an edit. The setters, the followed events of the edit and a change
 * of the label's font all lead to Follow, which works out parent, geometry, state and visibility
 * afresh from the edit, so it may run at any time and any number of times.
 */
#include "mvcontrol/controls/edit_label.h"

#include <QEvent>

#include <algorithm>

namespace mv {

namespace {

constexpr int kLeastHeight = 13;

// ShowToParent and HideToParent, unlike Show and Hide, also arrive while the window itself is not
// on the screen.
constexpr QEvent::Type kFollowedEvents[] = {
    QEvent::ParentChange,         QEvent::Move,         QEvent::Resize,
    QEvent::EnabledChange,        QEvent::ShowToParent, QEvent::HideToParent,
    QEvent::LayoutDirectionChange};

} // namespace

TEditLabel::TEditLabel(QWidget* edit) : QLabel(edit), edit_(edit)
{
    setObjectName("SubLabel");
    setTextFormat(Qt::PlainText);
    setBuddy(edit);
    edit->installEventFilter(this);
    Follow();
}

void TEditLabel::SetPosition(TUnitLabelPosition position)
{
    position_ = position;
    Follow();
}

void TEditLabel::SetSpacing(int spacing)
{
    spacing_ = spacing;
    Follow();
}

void TEditLabel::SetCaption(const QString& caption)
{
    setText(caption);
    Follow();
}

bool TEditLabel::eventFilter(QObject*, QEvent* event)
{
    if (std::ranges::count(kFollowedEvents, event->type()) != 0)
        Follow();
    // False lets the edit handle the event as well.
    return false;
}

void TEditLabel::changeEvent(QEvent* event)
{
    // QLabel goes first, so that the size hint is that of the new font. The enabled and direction
    // changes that Follow makes also come through here, but do not start it again.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Follow();
}

void TEditLabel::Follow()
{
    // It waits inside the edit for the edit's first parent, and then stays with that.
    if (parentWidget() == edit_ && edit_->parentWidget())
        setParent(edit_->parentWidget());

    const QSize size(sizeHint().width(), position_ == lpNone ? 1 : std::max(kLeastHeight, sizeHint().height()));
    setGeometry(QRect(Corner(size), size));
    setEnabled(edit_->isEnabled());
    setLayoutDirection(edit_->layoutDirection());
    // Comes after setParent, which hides a widget. isHidden is asked and not isVisible, which is
    // false for every edit in a window not yet shown and would keep the label hidden when it
    // opens.
    setVisible(position_ != lpNone && parentWidget() != edit_ && !edit_->isHidden());
}

// In the coordinates of the edit's parent. For an edit at (100, 50) of 80 x 20, a label of 30 x 13
// and a spacing of 3, right gives (183, 53), left (67, 53) and above (100, 34).
QPoint TEditLabel::Corner(QSize size) const
{
    const QRect edit = edit_->geometry();
    const int centredTop = edit.top() + (edit.height() - size.height()) / 2;
    switch (position_) {
    case lpAbove:
        return {edit.left(), edit.top() - size.height() - spacing_};
    case lpBelow:
        return {edit.left(), edit.top() + edit.height() + spacing_};
    case lpLeft:
        return {edit.left() - size.width() - spacing_, centredTop};
    case lpRight:
        return {edit.left() + edit.width() + spacing_, centredTop};
    default:
        return edit.topLeft() + QPoint(spacing_, spacing_);
    }
}

} // namespace mv
