#include "mvcontrol/frame/look_and_feel.h"

#include "mvcontrol/frame/settings.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace mv {

namespace {

const LookAndFeelController* moduleController = nullptr;

} // namespace

// Qt has a bevelled style and a flat one, which serves for the three flat kinds.
LookAndFeelController::LookAndFeelController()
    : kind_(static_cast<TLookAndFeelKind>(MorvatGuiStyle::GetStyle())),
      style_(QStyleFactory::create(kind_ == lfStandard ? "Windows" : "Fusion"))
{}

LookAndFeelController::~LookAndFeelController() = default;

void LookAndFeelController::Apply(QWidget& widget) const
{
    widget.setStyle(style_.get());
    for (QWidget* child : widget.findChildren<QWidget*>())
        child->setStyle(style_.get());
}

TPrepareDevExpressForModule::TPrepareDevExpressForModule()
{
    moduleController = &Controller;
}

TPrepareDevExpressForModule::~TPrepareDevExpressForModule()
{
    moduleController = nullptr;
}

void ApplyLookAndFeel(QWidget& form)
{
    if (moduleController)
        moduleController->Apply(form);
}

} // namespace mv
