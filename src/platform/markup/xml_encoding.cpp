#include "platform/markup/xml_encoding.h"

#include "sdk/short_string.h"

#include <fmt/core.h>

namespace mv::platform {

namespace {

using namespace std::string_view_literals;

struct Encoding {
    std::string_view sign;
    std::string (*decode)(std::string_view bytes);
};

std::string FromUtf8(std::string_view bytes)
{
    return ToUtf8(ToWide(bytes));
}

std::string FromLatin1(std::string_view bytes)
{
    std::string utf8;
    for (const unsigned char byte : bytes)
        encoding::Append(utf8, byte);
    return utf8;
}

template <std::size_t HighByte> std::string FromUtf16(std::string_view bytes)
{
    WideString wide;
    for (; bytes.size() >= 2; bytes.remove_prefix(2))
        wide += static_cast<char16_t>((bytes[HighByte] & 0xFF) << 8 | (bytes[1 - HighByte] & 0xFF));
    return ToUtf8(wide);
}

// A byte-order mark, or the first "<" in two bytes.
constexpr Encoding kByFirstBytes[] = {{"\xEF\xBB\xBF", FromUtf8},
                                      {"\xFF\xFE", FromUtf16<1>},
                                      {"\xFE\xFF", FromUtf16<0>},
                                      {"<\0"sv, FromUtf16<1>},
                                      {"\0<"sv, FromUtf16<0>}};

// A declaration that can be read byte by byte and says UTF-16 was written to a string that was then saved as
// UTF-8. The code page has every letter of ISO-8859-9 at the same place.
constexpr Encoding kByName[] = {{"", FromUtf8},
                                {"UTF-8", FromUtf8},
                                {"UTF-16", FromUtf8},
                                {"US-ASCII", FromUtf8},
                                {"windows-1254", AnsiToUtf8},
                                {"ISO-8859-9", AnsiToUtf8},
                                {"ISO-8859-1", FromLatin1}};

// Empty when the text declares none.
std::string_view DeclaredEncoding(std::string_view bytes)
{
    constexpr std::string_view kQuotes = "\"'";
    const std::string_view declaration = bytes.starts_with("<?xml") ? bytes.substr(0, bytes.find("?>")) : "";
    const std::size_t quote = declaration.find_first_of(kQuotes, declaration.find("encoding"));
    if (quote == std::string_view::npos)
        return {};
    const std::string_view rest = declaration.substr(quote + 1);
    return rest.substr(0, rest.find_first_of(kQuotes));
}

} // namespace

std::string DecodeXml(std::string_view bytes)
{
    for (const auto& [firstBytes, decode] : kByFirstBytes)
        if (bytes.starts_with(firstBytes))
            return decode(bytes);

    const std::string_view declared = DeclaredEncoding(bytes);
    for (const auto& [name, decode] : kByName)
        if (SameAsciiText(name, declared))
            return decode(bytes);
    throw Error(fmt::format("XML okunamadı: {} kodlaması desteklenmiyor (satır 1)", ShortText(declared).Utf8()));
}

} // namespace mv::platform
