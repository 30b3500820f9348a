/*
 * Turns a format and its typed arguments into text, and fetches table entries in the user's
 * language. PrintfList goes from mark to mark and lets each argument print itself. The argument's
 * own type decides how, so the letter after a mark is never looked at.
 */
#include "mvcontrol/resources/table_text.h"

#include "platform/locale.h"
#include "platform/translation.h"

namespace mv {

namespace {

constexpr int kDefaultDecimals = 2;

// Takes ".N" off the front of `format` when it stands there.
int TakeDecimals(std::string_view& format)
{
    if (format.size() < 2 || format[0] != '.' || format[1] < '0' || format[1] > '9')
        return kDefaultDecimals;
    const int decimals = format[1] - '0';
    format.remove_prefix(2);
    return decimals;
}

} // namespace

std::string PrintfArgument::Text(int decimals) const
{
    const double* number = std::get_if<double>(&value_);
    return number ? platform::FormatFixed(*number, decimals) : std::get<std::string>(value_);
}

std::string PrintfList(std::string_view format, std::initializer_list<PrintfArgument> arguments)
{
    std::string text;
    for (const PrintfArgument& argument : arguments) {
        const std::size_t mark = format.find('%');
        // Spare arguments are dropped here; marks left over when the arguments run out stay in the
        // text as they stand.
        if (mark == std::string_view::npos)
            break;
        text += format.substr(0, mark);
        format.remove_prefix(mark + 1);
        text += argument.Text(TakeDecimals(format));
        // Of "%.3f m", ".3" is already taken, so this drops "f" and leaves " m". A format that
        // ends right after its mark has nothing to drop.
        format.remove_prefix(format.empty() ? 0 : 1);
    }
    return text.append(format);
}

std::string TableText::operator()() const
{
    return platform::Translate("mvcontrol", turkish_);
}

} // namespace mv
