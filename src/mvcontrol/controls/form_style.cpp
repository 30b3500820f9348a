#include "mvcontrol/controls/form_style.h"

#include "mvcontrol/controls/mv_edit.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace mv {

namespace {

QFont Plain(QFont font)
{
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

TMV_Style::TMV_Style(Form* form) : QObject(form), form_(*form)
{
    setObjectName("MV_Style1");
    ApplyStyle();
}

bool TMV_Style::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;

    const int key = static_cast<const QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape)
        form_.SetModalResult(mrCancel);
    else if (enter || key == Qt::Key_Down || key == Qt::Key_Up)
        form_.focusNextPrevChild(key != Qt::Key_Up);
    // Enter would otherwise go on to press the default button.
    return enter;
}

void TMV_Style::ApplyStyle()
{
    QFont font = Plain(form_.font());
    font.setFamilies({"MS Sans Serif"});
    font.setStyleHint(QFont::SansSerif);
    form_.setFont(font);
    for (QObject* component : form_.Components())
        StyleComponent(*component);
}

void TMV_Style::StyleComponent(QObject& component)
{
    if (auto* button = qobject_cast<QPushButton*>(&component); button && !button->icon().isNull()) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFont(Plain(button->font()));
    } else if (auto* tool = qobject_cast<QToolButton*>(&component)) {
        tool->setFont(Plain(tool->font()));
    } else if (auto* edit = qobject_cast<TMvEdit*>(&component)) {
        TMvButtonEditProperties properties = edit->Properties();
        properties.ValidateOnEnter = false;
        edit->SetProperties(properties);
        edit->installEventFilter(this);
    }
}

} // namespace mv
