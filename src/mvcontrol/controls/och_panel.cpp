#include "mvcontrol/controls/och_panel.h"

#include "mvcontrol/frame/application_hooks.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/resources/strings.h"

#include <QEvent>
#include <QMetaMethod>

#include <utility>

namespace mv {

namespace {

// The panel is sized for all three, whichever exist.
constexpr int kButtons = 3;

// By alignment: the direction of a layout whose last item lies at that edge.
constexpr QBoxLayout::Direction kDockingDirections[] = {QBoxLayout::TopToBottom, QBoxLayout::LeftToRight,
                                                        QBoxLayout::RightToLeft, QBoxLayout::BottomToTop};

} // namespace

TOCHPanel::TOCHPanel(QWidget* parent) : QFrame(parent)
{
    CreateOkButton();
    CreateCancelButton();
    CreateHelpButton();
    lookAndFeel_.Apply(*this);
    SizeToAlignment();
}

void TOCHPanel::setOchButtonSpacing(int spacing)
{
    metrics_.spacing = spacing;
    ArrangeButtons();
}

void TOCHPanel::setOchButtonHeight(int height)
{
    metrics_.button.setHeight(height);
    ArrangeButtons();
}

void TOCHPanel::setOchButtonWidth(int width)
{
    metrics_.button.setWidth(width);
    ArrangeButtons();
}

void TOCHPanel::setOchPanelAlignment(TOCHPanelAlignment alignment)
{
    if (std::exchange(alignment_, alignment) != alignment)
        SizeToAlignment();
}

void TOCHPanel::setOchWantHelpButton(bool wanted)
{
    if (!wanted)
        delete std::exchange(helpButton_, nullptr);
    else if (!helpButton_)
        CreateHelpButton();
    CaptionsChanged();
}

void TOCHPanel::setOchWantCancelButton(bool wanted)
{
    if (!wanted)
        delete std::exchange(cancelButton_, nullptr);
    else if (!cancelButton_)
        CreateCancelButton();
    CaptionsChanged();
}

void TOCHPanel::setOchModalBehaviour(bool modal)
{
    if (std::exchange(modalBehaviour_, modal) == modal)
        return;
    okButton_->ModalResult = modal ? mrOk : mrNone;
    if (cancelButton_)
        cancelButton_->ModalResult = modal ? mrCancel : mrNone;
}

void TOCHPanel::setOchOkButtonCaption(const QString& caption)
{
    if (const Form* form = Form::Of(*this); form && form->IsLoading())
        return;
    okButton_->setText(caption);
    CaptionsChanged();
}

QSize TOCHPanel::sizeHint() const
{
    const int spacing = sizedFor_.spacing;
    const QSize cell = ButtonSize(sizedFor_) + QSize(spacing, spacing);
    const QSize cells =
        IsBar() ? QSize(kButtons * cell.width(), cell.height()) : QSize(cell.width(), kButtons * cell.height());
    return (cells + QSize(spacing, spacing)).expandedTo(layout() ? layout()->totalSizeHint() : QSize());
}

bool TOCHPanel::event(QEvent* event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::Resize)
        ArrangeButtons();
    else if (event->type() == QEvent::FontChange)
        CaptionsChanged();
    else if (event->type() == QEvent::Polish)
        Dock();
    return handled;
}

void TOCHPanel::CreateOkButton()
{
    okButton_ = new PanelButton("OkButton", strings::kOk(), "BBOK_MV", this);
    okButton_->ModalResult = mrOk;
    okButton_->setDefault(true);
    OnSignal(okButton_, &QPushButton::clicked, this, [this] { ButtonClick(mrOk, &TOCHPanel::ochOnOkClick); });
}

void TOCHPanel::CreateCancelButton()
{
    cancelButton_ = new PanelButton("CancelButton", strings::kCancel(), "BBCANCEL_MV", this);
    // A click leaves the focus where it is, or an edit with a bad value would stand in the way of giving up.
    cancelButton_->setFocusPolicy(Qt::TabFocus);
    cancelButton_->show();
    OnSignal(cancelButton_, &QPushButton::clicked, this,
             [this] { ButtonClick(mrCancel, &TOCHPanel::ochOnCancelClick); });
}

void TOCHPanel::CreateHelpButton()
{
    helpButton_ = new PanelButton("HelpButton", strings::kHelp(), "BBHELP_MV", this);
    helpButton_->show();
    OnSignal(helpButton_, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
}

void TOCHPanel::ButtonClick(TModalResult result, void (TOCHPanel::*notification)())
{
    modalResult_ = result;
    const auto notify = [&] { emit(this->*notification)(); };
    if (Form* form = Form::Of(*this))
        form->Propose(result, notify);
    else
        notify();
}

void TOCHPanel::HelpButtonClick()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TOCHPanel::ochOnHelpClick)))
        emit ochOnHelpClick();
    else if (helpContext_ != 0)
        THelpClass::ApplicationHelp(helpContext_);
}

std::vector<PanelButton*> TOCHPanel::Buttons() const
{
    std::vector buttons{okButton_, cancelButton_, helpButton_};
    std::erase(buttons, nullptr);
    return buttons;
}

QSize TOCHPanel::ButtonSize(const Metrics& metrics) const
{
    QSize size = metrics.button;
    for (const PanelButton* button : Buttons())
        size = size.expandedTo(button->NeededSize());
    return size;
}

void TOCHPanel::SizeToAlignment()
{
    sizedFor_ = metrics_;
    const QSizePolicy bar(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizePolicy(IsBar() ? bar : bar.transposed());
    Dock();
    resize(sizeHint());
    CaptionsChanged();
}

// The other items of the form's layout move into a layout of their own first, which keeps the form's
// direction, so that turning the form's layout moves the panel alone.
void TOCHPanel::Dock()
{
    auto* const box = parentWidget() == window() ? qobject_cast<QBoxLayout*>(window()->layout()) : nullptr;
    if (!box || box->indexOf(this) != box->count() - 1)
        return;
    if (box->count() > 1 && (!contents_ || box->itemAt(0)->layout() != contents_)) {
        auto* const contents = new QBoxLayout(box->direction());
        while (box->count() > 1) {
            const int stretch = box->stretch(0);
            contents->addItem(box->takeAt(0));
            contents->setStretch(contents->count() - 1, stretch);
        }
        box->insertLayout(0, contents);
        contents_ = contents;
    }
    box->setDirection(kDockingDirections[alignment_]);
}

// The panel's present shape decides between a row and a column, not its alignment.
void TOCHPanel::ArrangeButtons()
{
    const std::vector<PanelButton*> buttons = Buttons();
    const int spacing = metrics_.spacing;
    const QSize size = ButtonSize(metrics_);
    const bool row = width() > height();
    const QPoint step = row ? QPoint(size.width() + spacing, 0) : QPoint(0, size.height() + spacing);
    const QPoint extent = step * static_cast<int>(buttons.size());

    QPoint corner =
        row ? QPoint(width() - extent.x(), height() - spacing - size.height()) : QPoint(spacing, spacing);
    for (PanelButton* button : buttons) {
        button->setGeometry(QRect(corner, size));
        corner += step;
    }
    setContentsMargins(spacing, spacing + extent.y(), spacing + extent.x(), spacing);
}

void TOCHPanel::CaptionsChanged()
{
    updateGeometry();
    ArrangeButtons();
}

} // namespace mv
