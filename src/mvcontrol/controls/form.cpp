#include "mvcontrol/controls/form.h"

#include "mvcontrol/controls/mv_edit.h"
#include "mvcontrol/controls/panel_button.h"
#include "mvcontrol/frame/application_hooks.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/frame/look_and_feel.h"
#include "platform/desktop.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QWindow>

#include <algorithm>

namespace mv {

namespace {

bool HoldsComponents(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && !widget->isWindow() && !qobject_cast<const QLineEdit*>(widget) &&
           !qobject_cast<const QComboBox*>(widget) && !qobject_cast<const QAbstractSpinBox*>(widget) &&
           !qobject_cast<const QAbstractItemView*>(widget);
}

void CollectComponents(const QObject& container, std::vector<QObject*>& components)
{
    for (QObject* child : container.children()) {
        if (!dynamic_cast<PanelButton*>(child))
            components.push_back(child);
        if (HoldsComponents(child))
            CollectComponents(*child, components);
    }
}

bool StaysOnTop(const QWidget* window)
{
    return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

Form::Form(Border border) : border_(border)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, IsSizeable());
    MarkAsModuleWindow(*this);
}

Form::~Form()
{
    emit BeforeDestroy();
}

Form* Form::Of(const QWidget& control)
{
    return qobject_cast<Form*>(control.window());
}

std::vector<QObject*> Form::Components() const
{
    std::vector<QObject*> components;
    CollectComponents(*this, components);
    return components;
}

bool Form::ShowModal()
{
    // Behind a form that stays on top, a modal one would make the program look frozen.
    if (std::ranges::any_of(QApplication::topLevelWidgets(), StaysOnTop))
        setWindowFlag(Qt::WindowStaysOnTopHint);
    return exec() == Accepted;
}

void Form::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    if (result != mrNone && !proposing_)
        done(result == mrOk ? Accepted : Rejected);
}

void Form::Propose(TModalResult result, const std::function<void()>& handler)
{
    if (result == mrOk && !EditsAccept()) {
        modalResult_ = mrNone;
        return;
    }
    {
        const QScopedValueRollback proposing(proposing_, true);
        modalResult_ = result;
        handler();
    }
    SetModalResult(modalResult_);
}

void Form::setVisible(bool visible)
{
    if (!visible || isVisible())
        return QDialog::setVisible(visible);

    modalResult_ = mrNone;
    ApplyLookAndFeel(*this);
    FitContents();
    emit BeforeShow();
    RunHandler([this] { FormShow(); });
    JoinOwner();
    QDialog::setVisible(true);
    emit AfterShow();
}

void Form::done(int code)
{
    if (!isVisible())
        return;

    bool mayClose = false;
    RunHandler([&] { mayClose = (code != Accepted || EditsAccept()) && FormCloseQuery(); });
    if (!mayClose) {
        modalResult_ = mrNone;
        return;
    }
    modalResult_ = code == Accepted ? mrOk : mrCancel;
    emit BeforeClose();
    RunHandler([this] { FormClose(); });
    QDialog::done(code);
}

// An edit that the user cannot reach could not be put right, and would keep the form from ever closing with OK.
bool Form::EditsAccept()
{
    for (QObject* component : Components())
        if (auto* edit = qobject_cast<TMvEdit*>(component); edit && edit->isEnabled() && edit->isVisibleTo(this))
            if (!edit->AcceptValue())
                return false;
    return true;
}

void Form::FitContents()
{
    ensurePolished();
    // A minimum that the form was designed with can be less than its layout needs in this font, and below that the
    // layout would cut its controls off.
    if (layout())
        setMinimumSize(minimumSize().expandedTo(layout()->totalMinimumSize()));
    QSize fitting = testAttribute(Qt::WA_Resized) ? size().expandedTo(minimumSizeHint()) : sizeHint();
    if (layout() && layout()->hasHeightForWidth())
        fitting = QLayout::closestAcceptableSize(this, fitting).expandedTo(fitting);
    if (!fitting.isValid())
        return;
    if (IsSizeable())
        resize(fitting);
    else
        setFixedSize(fitting);
}

void Form::JoinOwner()
{
    QWidget* const owner = platform::DialogOwner(platform::WindowOf(platform::ApplicationWindow()));
    // A modeless form gets no owner: some window managers would minimise the host along with it, just when the
    // user is to pick in the drawing.
    create();
    windowHandle()->setTransientParent(owner && isModal() ? owner->windowHandle() : nullptr);
}

} // namespace mv
