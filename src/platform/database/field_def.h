#pragma once

#include "platform/database/value.h"
#include "sdk/data_dictionary.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mv::platform {

// A column of a dataset.
struct FieldDef {
    std::string name;
    // ftString, ftInteger, ftAutoInc, ftFloat, ftDateTime or ftBlob; a column of ftUnknown takes any value.
    TFieldType type = ftUnknown;
    // The most characters of a text; 0 when there is no limit.
    std::size_t size = 0;

    // From the type that a table declares, such as "VARCHAR(20)".
    static FieldDef Declared(std::string name, std::string_view declaredType);

    // `value` as the column stores it. What does not fit is refused with an Error, never cut.
    Value Fit(const Value& value) const;

    // Each throws an Error that names the column when the value is not of its kind.
    double Number(const Value& value) const;
    std::int32_t Integer(const Value& value) const;
    double Date(const Value& value) const;
};

} // namespace mv::platform
