// The three encodings. A std::string is UTF-8, a wide string UTF-16, a ShortString code page 1254.
// Malformed input never fails: it reads as U+FFFD, and what the code page lacks is written as "?".
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

using WideString = std::u16string;
using WideView = std::u16string_view;

namespace encoding {

inline constexpr char32_t kReplacement = 0xFFFD;

// Characters that show as nothing, for the seven bytes that the code page leaves unassigned: so every byte
// survives a round trip, and none shows as a box.
inline constexpr WideView kUnassigned = u"\u200B\u200C\u200D\u2060\u2061\u2062\u2063";

// Latin-1 but for the row from 0x80 and six Turkish letters.
inline constexpr std::array<char16_t, 256> kCodePage = [] {
    std::array<char16_t, 256> page{};
    for (std::size_t byte = 0; byte < page.size(); ++byte)
        page[byte] = static_cast<char16_t>(byte);
    constexpr WideView kRow80 = u"€\u200B‚ƒ„…†‡ˆ‰Š‹Œ\u200C\u200D\u2060\u2061‘’“”•–—˜™š›œ\u2062\u2063Ÿ";
    static_assert(kRow80.size() == 32);
    kRow80.copy(&page[0x80], kRow80.size());
    page[0xD0] = u'Ğ', page[0xDD] = u'İ', page[0xDE] = u'Ş';
    page[0xF0] = u'ğ', page[0xFD] = u'ı', page[0xFE] = u'ş';
    return page;
}();

constexpr char32_t FromAnsiChar(char byte)
{
    return kCodePage[static_cast<unsigned char>(byte)];
}

constexpr std::optional<char> ToAnsiChar(char32_t letter)
{
    if (letter < kCodePage.size() && kCodePage[letter] == letter)
        return static_cast<char>(letter);
    for (std::size_t byte = 0x80; byte < kCodePage.size(); ++byte)
        if (kCodePage[byte] == letter)
            return static_cast<char>(byte);
    return std::nullopt;
}

constexpr bool IsSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Takes the first character off a text that is not empty.
constexpr char32_t Take(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;

    const int tail = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t letter = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return kReplacement;
        letter = letter << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return letter < kSmallest[tail] || letter > 0x10FFFF || IsSurrogate(letter) ? kReplacement : letter;
}

constexpr char32_t Take(WideView& wide)
{
    const char32_t unit = wide.front();
    wide.remove_prefix(1);
    if (!IsSurrogate(unit))
        return unit;
    if (unit >= 0xDC00 || wide.empty() || (wide.front() & 0xFC00) != 0xDC00)
        return kReplacement;
    const char32_t low = wide.front();
    wide.remove_prefix(1);
    return 0x10000 + ((unit & 0x3FF) << 10 | (low & 0x3FF));
}

inline void Append(std::string& utf8, char32_t letter)
{
    const int tail = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    utf8 += static_cast<char>(kLead[tail] | letter >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i)
        utf8 += static_cast<char>(0x80 | (letter >> 6 * i & 0x3F));
}

inline void Append(WideString& wide, char32_t letter)
{
    if (letter >= 0x10000) {
        wide += static_cast<char16_t>(0xD800 | (letter - 0x10000) >> 10);
        letter = 0xDC00 | (letter & 0x3FF);
    }
    wide += static_cast<char16_t>(letter);
}

} // namespace encoding

inline WideString ToWide(std::string_view utf8)
{
    WideString wide;
    while (!utf8.empty())
        encoding::Append(wide, encoding::Take(utf8));
    return wide;
}

inline std::string ToUtf8(WideView wide)
{
    std::string utf8;
    while (!wide.empty())
        encoding::Append(utf8, encoding::Take(wide));
    return utf8;
}

// For the bytes of files and named items that are in the code page and may be of any length.
inline std::string AnsiToUtf8(std::string_view bytes)
{
    std::string utf8;
    for (const char byte : bytes)
        encoding::Append(utf8, encoding::FromAnsiChar(byte));
    return utf8;
}

inline std::string Utf8ToAnsi(std::string_view utf8)
{
    std::string bytes;
    while (!utf8.empty())
        bytes += encoding::ToAnsiChar(encoding::Take(utf8)).value_or('?');
    return bytes;
}

} // namespace mv
