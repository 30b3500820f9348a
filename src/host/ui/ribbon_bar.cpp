/*
 * Builds a toolbar group by group. AddGroup turns each action into a button through NewButton,
 * sets the buttons in a row above the caption and closes the group with a separator.
 */
#include "host/ui/ribbon_bar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace mv::host {

namespace {

constexpr QSize kIconSize{32, 32};
constexpr int kNarrowestButton = 60;

// Every caption has two lines, broken at the blank nearest to its middle, so that the icons stand in one row.
QString OnTwoLines(QString caption)
{
    const qsizetype middle = caption.size() / 2;
    // Looks outward from the middle, left first: "New big map" has blanks at 3 and 7, both two
    // away from 5, and becomes "New" over "big map". Stopping before `middle` keeps both indexes
    // in range.
    for (qsizetype away = 0; away < middle; ++away)
        for (const qsizetype at : {middle - away, middle + away})
            if (caption[at] == ' ')
                return caption.replace(at, 1, '\n');
    // Without a blank the second line stays empty, but still takes its height.
    return caption + '\n';
}

QToolButton* NewButton(QAction& action)
{
    // Changes the action itself, before the button takes its text from it.
    action.setIconText(OnTwoLines(action.iconText()));
    auto* button = new QToolButton;
    button->setObjectName(action.objectName());
    button->setDefaultAction(&action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(kIconSize);
    // The size hint depends on the text, style and icon size set above.
    button->setMinimumWidth(std::max(kNarrowestButton, button->sizeHint().width()));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

RibbonBar::RibbonBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName("ribbon");
    setMovable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void RibbonBar::AddGroup(const QString& caption, const QList<QAction*>& actions)
{
    auto* buttons = new QHBoxLayout;
    for (QAction* action : actions)
        buttons->addWidget(NewButton(*action));
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setForegroundRole(QPalette::PlaceholderText);

    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(1);
    column->addLayout(buttons);
    column->addWidget(label);
    // The bar takes ownership of the group, and with it of the buttons and the label.
    addWidget(group);
    addSeparator();
    group->show();
}

} // namespace mv::host
