// How a record holds a name. A letter that code page 1254 lacks is written as "?" and its code point in base 7,
// with the seven bytes that the code page leaves unassigned for digits. So two names that differ also differ in
// their records, letter case of a to z still folds, and the name can be had back from its record. The host writes
// records so, and the module makes a name from outside the drawing into what a record of it would hold.
#pragma once

#include "sdk/encoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mv::record_names {

inline constexpr char32_t kBase = 7;
inline constexpr char32_t kLargest = 0x10FFFF;
inline constexpr char kMark = '?';

// The bytes that the code page leaves unassigned, which no name that fits the code page holds.
inline constexpr std::array<char, kBase> kDigits = [] {
    static_assert(encoding::kUnassigned.size() == kBase);
    std::array<char, kBase> digits{};
    for (std::size_t digit = 0; digit < kBase; ++digit)
        digits[digit] = static_cast<char>(std::ranges::find(encoding::kCodePage, encoding::kUnassigned[digit]) -
                                          encoding::kCodePage.begin());
    return digits;
}();

constexpr std::optional<char32_t> DigitOf(char byte)
{
    const auto found = std::ranges::find(kDigits, byte);
    return found == kDigits.end() ? std::nullopt : std::optional<char32_t>(found - kDigits.begin());
}

// The byte that a record holds a letter as; none for a letter that needs a stand-in.
constexpr std::optional<char> ByteOf(char32_t letter)
{
    const std::optional<char> byte = encoding::ToAnsiChar(letter);
    return byte && !DigitOf(*byte) ? byte : std::nullopt;
}

inline std::string StandIn(char32_t letter)
{
    std::string digits;
    do
        digits.insert(digits.begin(), kDigits[letter % kBase]);
    while ((letter /= kBase) > 0);
    return kMark + digits;
}

// What a record with room for so many bytes holds of a name. The cut comes before a stand-in that would not fit.
inline std::string RecordBytes(std::string_view utf8, std::size_t room)
{
    std::string bytes;
    while (!utf8.empty()) {
        const char32_t letter = encoding::Take(utf8);
        const std::optional<char> byte = ByteOf(letter);
        const std::string piece = byte ? std::string(1, *byte) : StandIn(letter);
        if (bytes.size() + piece.size() > room)
            break;
        bytes += piece;
    }
    return bytes;
}

} // namespace mv::record_names
