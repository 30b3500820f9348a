#include "mvcontrol/controls/mv_edit.h"

#include "mvcontrol/frame/handlers.h"
#include "platform/qt_text.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QToolButton>

namespace mv {

namespace {

constexpr int kButtonInset = 2;
constexpr int kButtonPadding = 8;

// A validator sees pasted text as well as typed.
class UpperCaser : public QValidator {
public:
    explicit UpperCaser(const EditModel& model) : model_(model) {}

    State validate(QString& text, int&) const override
    {
        text = ToQt(model_.KeyPress(text.toStdString()));
        for (QChar& letter : text)
            letter = letter.toUpper();
        return Acceptable;
    }

private:
    const EditModel& model_;
};

std::unique_ptr<QValidator> NewValidator(const EditModel& model)
{
    const EditMask mask = model.Shape().BuildEditMask();
    if (mask.kind == EditMask::Kind::RegularExpression)
        return std::make_unique<QRegularExpressionValidator>(QRegularExpression(ToQt(mask.pattern)));
    return model.Properties.UpperCase ? std::make_unique<UpperCaser>(model) : nullptr;
}

} // namespace

TMvEdit::TMvEdit(QWidget* parent) : QLineEdit(parent), label_(new TEditLabel(this))
{
    CreateButton();
    complaintTimer_.setSingleShot(true);
    OnSignal(&complaintTimer_, &QTimer::timeout, this, [this] { Complain(); });
    // The value follows every change that the user makes. What is shown is rounded to the decimals, so a value
    // that the user only passes through keeps its digits.
    OnSignal(this, &QLineEdit::textChanged, this, [this] {
        if (!showing_)
            TakeText();
    });
    setMv_UnitType(utNone);
}

TMvEdit::~TMvEdit()
{
    delete label_;
}

void TMvEdit::SetValueText(std::string_view text)
{
    model_.SetText(text);
    ShowValue();
}

void TMvEdit::SetBaseValue(double value)
{
    model_.SetBaseValue(value);
    ShowValue();
}

void TMvEdit::ChangeUnit(std::string_view name)
{
    const std::string oldUnit = model_.Shape().UnitName();
    model_.ChangeUnit(name);
    UnitChanged(oldUnit);
    emit OnEnter();
}

std::optional<std::string> TMvEdit::ValidateEdit()
{
    const std::optional<std::string> complaint = model_.ValidateText();
    ShowValue();
    return complaint;
}

bool TMvEdit::AcceptValue()
{
    complaintTimer_.stop();
    complaint_ = ValidateEdit().value_or("");
    if (complaint_.empty())
        return true;
    Complain();
    return false;
}

void TMvEdit::SetProperties(const TMvButtonEditProperties& properties)
{
    model_.Properties = properties;
    ApplyMask();
}

void TMvEdit::setMv_DataType(TMvEditDataType type)
{
    const std::string oldUnit = model_.Shape().UnitName();
    model_.SetDataType(type);
    UnitChanged(oldUnit);
}

void TMvEdit::setMaxLength(int length)
{
    model_.SetMaxLength(length);
    ApplyMask();
}

void TMvEdit::setMv_UnitType(TMvUnitType type)
{
    const std::string oldUnit = model_.Shape().UnitName();
    model_.SetUnitType(type);
    UnitChanged(oldUnit);
}

void TMvEdit::setMv_PictureMask(const QString& picture)
{
    model_.SetPictureMask(picture.toStdString());
    ApplyMask();
}

void TMvEdit::setMV_UnitAndPrecision(TUnitAndPrecision source)
{
    model_.SetUnitAndPrecision(source);
    ApplyMask();
}

bool TMvEdit::Mv_ShowButton() const
{
    return !button_->isHidden();
}

void TMvEdit::setMv_ShowButton(bool shown)
{
    button_->setVisible(shown);
    PlaceButton();
}

void TMvEdit::setUseThousandSeperator(bool use)
{
    model_.Properties.UseThousandSeperator = use;
    ShowValue();
}

void TMvEdit::setLabelType(TLabelType type)
{
    labelType_ = type;
    if (!label_ || type == ltCustom)
        return;
    const TUnitInfo unit = model_.UnitInfo();
    label_->SetCaption(type == ltShort ? ToQt(unit.ShortLabel) : ToQt(unit.LongLabel));
}

void TMvEdit::setLabelPosition(TUnitLabelPosition position)
{
    if (label_)
        label_->SetPosition(position);
}

void TMvEdit::setLabelSpacing(int spacing)
{
    if (label_)
        label_->SetSpacing(spacing);
}

void TMvEdit::setLabelCustomCaption(const QString& caption)
{
    if (label_ && labelType_ == ltCustom)
        label_->SetCaption(caption);
}

void TMvEdit::focusInEvent(QFocusEvent* event)
{
    if (!std::exchange(editing_, true)) {
        ShowValue();
        emit OnEnter();
    }
    QLineEdit::focusInEvent(event);
}

void TMvEdit::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        complaint_ = ValidateEdit().value_or("");
        editing_ = false;
        ShowValue();
        setModified(complaint_.empty() && !model_.Shape().IsDmsDisplay());
        // A message box cannot be opened while the focus is still on its way.
        if (!complaint_.empty())
            complaintTimer_.start();
    }
    QLineEdit::focusOutEvent(event);
}

void TMvEdit::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Properties().ValidateOnEnter) {
        complaint_ = ValidateEdit().value_or("");
        if (!complaint_.empty())
            return RunHandler([this] { Complain(); });
    }
    const QString entered = ToQt(model_.KeyPress(event->text().toStdString()));
    if (entered == event->text())
        return QLineEdit::keyPressEvent(event);
    QKeyEvent replacement(event->type(), event->key(), event->modifiers(), entered);
    QLineEdit::keyPressEvent(&replacement);
    event->setAccepted(replacement.isAccepted());
}

void TMvEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void TMvEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        PlaceButton();
}

void TMvEdit::CreateButton()
{
    button_ = new QToolButton(this);
    button_->setText("…");
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->hide();
    connect(button_, &QToolButton::clicked, this, &TMvEdit::OnButtonClick);
    connect(this, &QObject::objectNameChanged, button_,
            [this](const QString& name) { button_->setObjectName(name + "Button"); });
}

// The width follows the font alone, so that a layout knows of it before the edit has a size.
void TMvEdit::PlaceButton()
{
    const int side =
        std::max(fontMetrics().height(), fontMetrics().horizontalAdvance(button_->text())) + kButtonPadding;
    button_->setGeometry(width() - kButtonInset - side, kButtonInset, side, height() - 2 * kButtonInset);
    setTextMargins(0, 0, Mv_ShowButton() ? side : 0, 0);
}

void TMvEdit::UnitChanged(const std::string& oldUnit)
{
    ApplyMask();
    setLabelType(labelType_);
    if (oldUnit != model_.Shape().UnitName())
        emit OnUnitChange(ToQt(oldUnit), ToQt(model_.Shape().UnitName()));
}

void TMvEdit::TakeText()
{
    model_.SetText(text().toStdString());
}

void TMvEdit::ApplyMask()
{
    validator_ = NewValidator(model_);
    setValidator(validator_.get());
    setAlignment((Mv_DataType() == edtString ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    ShowValue();
}

void TMvEdit::ShowValue()
{
    // The input mask is only there to type into: at rest a DMS value reads better without its blanks marked.
    const EditMask mask = model_.Shape().BuildEditMask();
    const QString typingMask = editing_ && mask.kind == EditMask::Kind::Standard ? ToQt(mask.pattern) : QString();
    QString shown = ToQt(model_.FormatForDisplay(editing_));

    // A text and its value are the same thing, and may be changed by whoever hears of the change.
    const QScopedValueRollback showing(showing_, Mv_DataType() != edtString);
    if (inputMask() != typingMask)
        setInputMask(typingMask);
    if (!typingMask.isEmpty())
        return setText(shown.replace(' ', '_'));

    // The limit is on typing. A longer text from the program, such as a path, would be worthless if it were cut.
    const int limit = MaxLength() == 0 ? kNoLimit : std::max(MaxLength(), static_cast<int>(shown.size()));
    if (limit > maxLength())
        QLineEdit::setMaxLength(limit);
    if (shown != text())
        setText(shown);
    if (limit < maxLength())
        QLineEdit::setMaxLength(limit);
}

void TMvEdit::Complain()
{
    if (!isVisible())
        return;
    UtilityMessageDlg(MessageKind::Error, complaint_);
    setFocus();
    selectAll();
}

} // namespace mv
