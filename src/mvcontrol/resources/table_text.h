#pragma once

#include "sdk/short_string.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace mv {

class PrintfArgument {
public:
    PrintfArgument(std::string_view text) : value_(std::string(text)) {}
    PrintfArgument(double number) : value_(number) {}
    PrintfArgument(std::integral auto number) : value_(std::to_string(number)) {}
    template <std::size_t N> PrintfArgument(const ShortString<N>& text) : value_(text.Utf8()) {}

    std::string Text(int decimals) const;

private:
    std::variant<std::string, double> value_;
};

std::string PrintfList(std::string_view format, std::initializer_list<PrintfArgument> arguments);

// Knows %s, %d, %f (two decimals) and %.Nf, and writes the user's decimal separator. A format may come from a
// language file, so one that does not fit its arguments is never an error.
template <class... Arguments> std::string Printf(std::string_view format, const Arguments&... arguments)
{
    return PrintfList(format, {PrintfArgument(arguments)...});
}

// An entry of the string table. Calling it gives the text in the language in force, filled in as by Printf.
class TableText {
public:
    consteval TableText(const char* turkish) : turkish_(turkish) {}

    std::string operator()() const;
    template <class... Arguments> std::string operator()(const Arguments&... arguments) const
    {
        return Printf((*this)(), arguments...);
    }

private:
    const char* turkish_;
};

} // namespace mv
