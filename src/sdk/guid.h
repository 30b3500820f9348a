#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

// The identity of an interface.
class Guid {
public:
    // From the usual text without its braces; a malformed one does not compile.
    consteval explicit Guid(std::string_view text)
    {
        if (text.size() != kLayout.size())
            throw "not a GUID";
        int digits = 0;
        for (const char c : text) {
            if (c == '-')
                continue;
            if (kDigits.find(c) == std::string_view::npos)
                throw "not a GUID";
            std::uint64_t& half = halves_[digits++ / 16];
            half = half << 4 | kDigits.find(c);
        }
    }

    // Upper-case digits in braces.
    std::string Text() const
    {
        std::string text(kLayout);
        int digit = 0;
        for (char& c : text)
            if (c != '-') {
                c = kDigits[halves_[digit / 16] >> (60 - digit % 16 * 4) & 0xF];
                ++digit;
            }
        return '{' + text + '}';
    }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;

private:
    static constexpr std::string_view kLayout = "00000000-0000-0000-0000-000000000000";
    static constexpr std::string_view kDigits = "0123456789ABCDEF";

    std::uint64_t halves_[2]{};
};

} // namespace mv
