// The value of a unit-aware edit, and all that is done with it short of drawing it.
#pragma once

#include "mvcontrol/controls/edit_shape.h"
#include "mvcontrol/controls/edit_units.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mv {

struct TMvButtonEditProperties {
    // No range is checked while the two are equal.
    double MinValue = 0;
    double MaxValue = 0;
    bool UseThousandSeperator = false;
    bool UpperCase = false;
    bool ValidateOnEnter = true;
    bool InputRequired = false;
    bool TrimBlanks = true;
};

class EditModel {
public:
    TMvButtonEditProperties Properties;

    const EditShape& Shape() const { return shape_; }
    void SetDataType(TMvEditDataType type);
    void SetMaxLength(int length) { shape_.SetMaxLength(length); }
    void SetPictureMask(const ShortText& picture) { shape_.SetPictureMask(picture); }
    void SetUnitAndPrecision(TUnitAndPrecision source) { shape_.SetUnitAndPrecision(source); }

    // Takes the unit that the settings choose for the kind.
    void SetUnitType(TMvUnitType type);
    // The quantity stays what it is. Only a coordinate is lost, between metres and DMS.
    void ChangeUnit(std::string_view name);
    TUnitInfo UnitInfo() const { return units_.Info(shape_.UnitName()); }

    // The value as it is typed and read back: neither trimmed nor dressed up.
    std::string Text() const;
    void SetText(std::string_view text);
    std::string GetValueText() const;

    // In the base unit of the kind; 0 for what is no number.
    double GetBaseValue() const;
    void SetBaseValue(double value);
    // The base value as text, with the edit's decimals or as many more as it takes to give back what the edit
    // holds: seconds to three decimals need seven in degrees.
    std::string GetBaseValueText() const;

    std::string FormatForDisplay(bool focused) const;
    // What is entered when `typed` is.
    std::string KeyPress(std::string_view typed) const;
    // The message for the user; nothing when the value will do.
    std::optional<std::string> ValidateText();

private:
    // Nothing; a number in the current unit, which for DMS is degrees; or a text.
    using Value = std::variant<std::monostate, double, std::string>;

    Value Read(std::string_view text) const;
    Value InUnit(std::string_view name) const;
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsConverted() const;
    double Number() const;
    std::string FormatNumber(double number) const;
    std::optional<std::string> ValidateNumber() const;

    EditUnits units_;
    EditShape shape_; // after the units, which load the precisions
    Value value_;
};

} // namespace mv
