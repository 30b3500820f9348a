// Moves the values of a form's controls to and from a flat record, or a text for each.
#pragma once

#include "mvcontrol/controls/form.h"
#include "platform/registry.h"
#include "sdk/short_string.h"

#include <span>
#include <vector>

namespace mv {

// Knows edits, list boxes, combo boxes, check boxes and radio buttons. A radio group is a named QButtonGroup,
// which stands for its buttons.
class TMVTransfer {
public:
    using Controls = std::span<QObject* const>;

    explicit TMVTransfer(const Form& form) : form_(form) {}

    static ShortText Version() { return "1.0"; }

    // The form's own named controls of the known kinds.
    std::vector<QObject*> CollectControls() const;
    bool IsSupportedControl(QObject& component) const;

    // A control of another kind takes no room in a record and has an empty text.
    static std::size_t ControlDataSize(QObject& control);
    static std::size_t GetBufferSize(Controls controls);
    static platform::Binary ControlsToBuffer(Controls controls);
    // A control whose slot is damaged or cut short, or that refuses its value, is left as it is.
    static void BufferToControls(Controls controls, std::span<const std::byte> buffer);

    static ShortText ControlToText(QObject& control);
    // False when the control refuses the value, as a list does an item that it lacks.
    static bool TextToControl(QObject& control, const ShortText& text);

private:
    const Form& form_;
};

} // namespace mv
