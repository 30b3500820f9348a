#pragma once

#include "sdk/encoding.h"
#include "sdk/status.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

// A length byte and at most N characters in code page 1254. Whatever is longer is cut.
// It is made from UTF-8 like any other text; only Bytes and FromBytes deal in the code page itself.
template <std::size_t N> class [[gnu::packed]] ShortString {
    static_assert(N >= 1 && N <= 255);

public:
    static constexpr std::size_t kCapacity = N;

    constexpr ShortString() = default;
    constexpr ShortString(std::string_view utf8) { Encode(utf8); }
    constexpr ShortString(const char* utf8) { Encode(std::string_view(utf8)); }
    ShortString(const std::string& utf8) { Encode(std::string_view(utf8)); }
    constexpr explicit ShortString(WideView wide) { Encode(wide); }
    template <std::size_t M> constexpr ShortString(const ShortString<M>& other) { AssignBytes(other.Bytes()); }

    static constexpr ShortString FromBytes(std::string_view bytes)
    {
        ShortString text;
        text.AssignBytes(bytes);
        return text;
    }

    // Leaves the bytes after the last character as they are.
    constexpr void AssignBytes(std::string_view bytes)
    {
        length_ = static_cast<std::uint8_t>(std::min(bytes.size(), N));
        std::copy_n(bytes.data(), length_, bytes_);
    }

    // A length byte that came from outside is not trusted.
    constexpr std::size_t size() const { return length_ < N ? length_ : N; }
    constexpr bool empty() const { return length_ == 0; }
    constexpr std::string_view Bytes() const { return {bytes_, size()}; }
    std::string Utf8() const { return AnsiToUtf8(Bytes()); }
    WideString Wide() const { return ToWide(Utf8()); }

    constexpr bool Contains(const ShortString<255>& part) const
    {
        return Bytes().find(part.Bytes()) != std::string_view::npos;
    }

    template <std::size_t M> constexpr bool operator==(const ShortString<M>& other) const
    {
        return Bytes() == other.Bytes();
    }
    constexpr bool operator==(std::string_view utf8) const
    {
        for (const char byte : Bytes())
            if (utf8.empty() || encoding::Take(utf8) != encoding::FromAnsiChar(byte))
                return false;
        return utf8.empty();
    }
    // Byte by byte, as unsigned values.
    constexpr std::strong_ordering operator<=>(const ShortString& other) const
    {
        return Bytes() <=> other.Bytes();
    }

private:
    template <class View> constexpr void Encode(View text)
    {
        while (!text.empty() && length_ < N)
            bytes_[length_++] = encoding::ToAnsiChar(encoding::Take(text)).value_or('?');
    }

    std::uint8_t length_ = 0;
    char bytes_[N]{};
};

using ShortText = ShortString<255>;

static_assert(sizeof(ShortText) == 256 && alignof(ShortText) == 1);

// A path that was cut or lost a letter names another file, so it is refused instead.
inline ShortText ShortPath(std::string_view path)
{
    const ShortText text(path);
    if (text != path)
        throw Error("Dosya yolu çok uzun ya da desteklenmeyen harfler içeriyor: " + std::string(path));
    return text;
}

// Names of objects and layers are compared with a to z folded to capitals, and nothing else folded.
constexpr char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = AsciiUpper(c);
    return upper;
}

// Both texts in the same encoding: UTF-8, or the Bytes of short strings.
constexpr bool SameAsciiText(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

} // namespace mv
