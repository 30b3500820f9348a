// What an edit's value looks like: its type, its unit, its picture mask and what follows from them.
#pragma once

#include "sdk/units.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

enum TMvEditDataType : std::uint8_t { edtFloat, edtInteger, edtString };
// Where the numbers of digits and decimals come from: the precision settings or the picture mask.
enum TUnitAndPrecision : std::uint8_t { bySettings, byDesign };

// What may be typed.
struct EditMask {
    enum class Kind { Standard, RegularExpression };

    Kind kind = Kind::Standard;
    std::string pattern; // a line edit's input mask, which may be empty, or an expression for the whole text
};

class EditShape {
public:
    EditShape() { SetupForDataType(); }

    TMvEditDataType DataType() const { return dataType_; }
    // A text has no unit.
    void SetDataType(TMvEditDataType type);

    TMvUnitType UnitType() const { return unitType_; }
    const std::string& UnitName() const { return unitName_; }
    void SetUnit(TMvUnitType type, std::string_view name);

    TUnitAndPrecision UnitAndPrecision() const { return unitAndPrecision_; }
    void SetUnitAndPrecision(TUnitAndPrecision source) { unitAndPrecision_ = source; }

    // A "#" for each digit or an "X" for each character. One that is too long for a number is ignored.
    const std::string& PictureMask() const { return picture_; }
    void SetPictureMask(const ShortText& picture);

    // 0 is no limit. Only a text has one, from 1 to 255.
    int MaxLength() const;
    void SetMaxLength(int length);

    int Decimals() const;
    bool IsDmsDisplay() const;
    bool IsChainageDisplay() const;
    EditMask BuildEditMask() const;

private:
    void SetupForDataType();
    std::string BuildFloatPictureMask() const;
    int DecimalsWith(std::string_view picture) const;
    int IntegerDigits() const;

    TMvEditDataType dataType_ = edtFloat;
    TMvUnitType unitType_ = utNone;
    std::string unitName_;
    TUnitAndPrecision unitAndPrecision_ = bySettings;
    std::string picture_;
};

} // namespace mv
