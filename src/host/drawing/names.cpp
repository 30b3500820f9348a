#include "host/drawing/names.h"

#include <algorithm>
#include <array>

namespace mv::host {

namespace {

using encoding::kCodePage;

constexpr char32_t kBase = 7;
constexpr char32_t kLargest = 0x10FFFF;
constexpr char kMark = '?';

// The bytes that the code page leaves unassigned, which no name that fits the code page holds.
constexpr std::array<char, kBase> kDigits = [] {
    static_assert(encoding::kUnassigned.size() == kBase);
    std::array<char, kBase> digits{};
    for (std::size_t digit = 0; digit < kBase; ++digit)
        digits[digit] =
            static_cast<char>(std::ranges::find(kCodePage, encoding::kUnassigned[digit]) - kCodePage.begin());
    return digits;
}();

std::optional<char32_t> DigitOf(char byte)
{
    const auto found = std::ranges::find(kDigits, byte);
    return found == kDigits.end() ? std::nullopt : std::optional<char32_t>(found - kDigits.begin());
}

std::optional<char> ByteOf(char32_t letter)
{
    const std::optional<char> byte = encoding::ToAnsiChar(letter);
    return byte && !DigitOf(*byte) ? byte : std::nullopt;
}

std::string StandIn(char32_t letter)
{
    std::string digits;
    do
        digits.insert(digits.begin(), kDigits[letter % kBase]);
    while ((letter /= kBase) > 0);
    return kMark + digits;
}

} // namespace

bool FitsCodePage(std::string_view utf8)
{
    if (IsAscii(utf8))
        return true;
    while (!utf8.empty())
        if (!ByteOf(encoding::Take(utf8)))
            return false;
    return true;
}

std::string RecordBytes(std::string_view utf8, std::size_t room)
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

std::string FromRecord(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::string(bytes);
    std::string utf8;
    while (!bytes.empty()) {
        // A stand-in is only what the host would have written for a letter that the code page lacks.
        char32_t letter = 0;
        std::size_t length = 1;
        for (; bytes.front() == kMark && length < bytes.size() && letter <= kLargest; ++length)
            if (const auto digit = DigitOf(bytes[length]))
                letter = letter * kBase + *digit;
            else
                break;
        if (length > 1 && letter <= kLargest && !encoding::IsSurrogate(letter) && !ByteOf(letter)) {
            encoding::Append(utf8, letter);
            bytes.remove_prefix(length);
        } else {
            encoding::Append(utf8, encoding::FromAnsiChar(bytes.front()));
            bytes.remove_prefix(1);
        }
    }
    return utf8;
}

} // namespace mv::host
