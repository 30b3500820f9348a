#include "mvcontrol/controls/transfer.h"

#include "mvcontrol/controls/mv_edit.h"
#include "mvcontrol/controls/transfer_slot.h"
#include "mvcontrol/lib/numbers.h"
#include "platform/qt_text.h"

#include <QAbstractItemDelegate>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>

namespace mv {

namespace {

// How one control's value is stored, and how it is read and set in its text form.
struct Binding {
    TransferSlot slot;
    std::function<ShortText()> get = [] { return ShortText(); };
    std::function<bool(const ShortText&)> set = [](const ShortText&) { return true; };
};

template <class Get, class Set> Binding TextBinding(int maxLength, Get get, Set set)
{
    return {TransferSlot::Text(maxLength), get, [set](const ShortText& text) {
                set(text);
                return true;
            }};
}

// -1 is no item.
template <class Select> Binding IndexBinding(qsizetype current, qsizetype count, Select select)
{
    return {TransferSlot::Index(), [current] { return std::to_string(current); },
            [count, select](const ShortText& text) {
                const std::int32_t index = TransferNumber(text);
                if (index < -1 || index >= count)
                    return false;
                select(index);
                return true;
            }};
}

// Qt does not let the one checked button of an exclusive set be cleared.
void Uncheck(QAbstractButton& button)
{
    QButtonGroup* const group = button.group();
    const bool exclusive = group ? group->exclusive() : button.autoExclusive();
    const auto setExclusive = [&](bool on) { group ? group->setExclusive(on) : button.setAutoExclusive(on); };
    setExclusive(false);
    button.setChecked(false);
    setExclusive(exclusive);
}

Binding Bind(TMvEdit& edit)
{
    if (edit.Mv_DataType() == edtFloat)
        return TextBinding(
            edit.MaxLength(), [&] { return edit.Model().GetBaseValueText(); },
            [&](const ShortText& text) { edit.SetBaseValue(StrToFloatTr(text)); });
    return TextBinding(
        edit.MaxLength(), [&] { return edit.Model().Text(); },
        [&](const ShortText& text) { edit.SetValueText(text.Utf8()); });
}

Binding Bind(QLineEdit& edit)
{
    return TextBinding(
        edit.maxLength() == TMvEdit::kNoLimit ? 0 : edit.maxLength(), [&] { return edit.text().toStdString(); },
        [&](const ShortText& text) { edit.setText(ToQt(text)); });
}

Binding Bind(QListWidget& list)
{
    return IndexBinding(list.currentRow(), list.count(), [&](int index) { list.setCurrentRow(index); });
}

Binding Bind(QAbstractButton& button)
{
    return {TransferSlot::Check(), [&] { return button.isChecked() ? "1" : "0"; },
            [&](const ShortText& text) {
                TransferNumber(text) != 0 ? button.setChecked(true) : Uncheck(button);
                return true;
            }};
}

bool IsOwnerDrawn(const QComboBox& box)
{
    return !QByteArrayView(box.itemDelegate()->metaObject()->className()).startsWith("QCombo");
}

Binding Bind(QComboBox& box)
{
    if (box.isEditable())
        return TextBinding(
            0, [&] { return box.currentText().toStdString(); },
            [&](const ShortText& text) { box.setEditText(ToQt(text)); });
    if (IsOwnerDrawn(box))
        return {};
    return IndexBinding(box.currentIndex(), box.count(), [&](int index) { box.setCurrentIndex(index); });
}

Binding Bind(QButtonGroup& group)
{
    return IndexBinding(group.buttons().indexOf(group.checkedButton()), group.buttons().size(), [&](int index) {
        if (index >= 0)
            group.buttons().at(index)->setChecked(true);
        else if (QAbstractButton* checked = group.checkedButton())
            Uncheck(*checked);
    });
}

// By the first of the kinds that the control is.
template <class Kind, class... Others> std::optional<Binding> BindAmong(QObject& control)
{
    if (auto* known = qobject_cast<Kind*>(&control))
        return Bind(*known);
    if constexpr (sizeof...(Others) > 0)
        return BindAmong<Others...>(control);
    return std::nullopt;
}

std::optional<Binding> FindBinding(QObject& control)
{
    return BindAmong<TMvEdit, QLineEdit, QListWidget, QCheckBox, QRadioButton, QComboBox, QButtonGroup>(control);
}

Binding BindingOf(QObject& control)
{
    return FindBinding(control).value_or(Binding());
}

bool IsTransferable(QObject& component)
{
    const auto* radio = qobject_cast<QRadioButton*>(&component);
    const bool inRadioGroup = radio && radio->group() && !radio->group()->objectName().isEmpty();
    return !component.objectName().isEmpty() && !inRadioGroup && FindBinding(component);
}

} // namespace

std::vector<QObject*> TMVTransfer::CollectControls() const
{
    std::vector<QObject*> controls = form_.Components();
    std::erase_if(controls, [](QObject* component) { return !IsTransferable(*component); });
    return controls;
}

bool TMVTransfer::IsSupportedControl(QObject& component) const
{
    return std::ranges::count(CollectControls(), &component) != 0;
}

std::size_t TMVTransfer::ControlDataSize(QObject& control)
{
    return BindingOf(control).slot.Size();
}

std::size_t TMVTransfer::GetBufferSize(Controls controls)
{
    std::size_t size = 0;
    for (QObject* control : controls)
        size += ControlDataSize(*control);
    return size;
}

platform::Binary TMVTransfer::ControlsToBuffer(Controls controls)
{
    platform::Binary buffer;
    for (QObject* control : controls) {
        const Binding binding = BindingOf(*control);
        binding.slot.Append(binding.get(), buffer);
    }
    return buffer;
}

void TMVTransfer::BufferToControls(Controls controls, std::span<const std::byte> buffer)
{
    for (QObject* control : controls) {
        const TransferSlot slot = BindingOf(*control).slot;
        if (const auto value = slot.Read(buffer))
            TextToControl(*control, *value);
        buffer = buffer.subspan(std::min(slot.Size(), buffer.size()));
    }
}

ShortText TMVTransfer::ControlToText(QObject& control)
{
    return BindingOf(control).get();
}

bool TMVTransfer::TextToControl(QObject& control, const ShortText& text)
{
    try {
        return BindingOf(control).set(text);
    } catch (const Error&) {
        return false;
    }
}

} // namespace mv
