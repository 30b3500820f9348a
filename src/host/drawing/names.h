// Names as records hold them: in code page 1254, and cut to the record's room. A letter that the code page lacks
// is written as "?" and its code point in base 7, with the seven bytes that the code page leaves unassigned for
// digits. So two names that differ also differ in their records, letter case of a to z still folds, and the name
// can be had back from its record.
#pragma once

#include "sdk/short_string.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace mv::host {

// Which the code page holds as it is, and which records are made of most of the time.
constexpr bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether a record holds each letter of the text as it is.
bool FitsCodePage(std::string_view utf8);

// What the record has room for. The cut comes before a stand-in that would not fit whole.
std::string RecordBytes(std::string_view utf8, std::size_t room);
// The text again, as far as its record holds it.
std::string FromRecord(std::string_view bytes);

template <std::size_t N> ShortString<N> ToRecord(std::string_view utf8)
{
    if (utf8.size() <= N && IsAscii(utf8))
        return ShortString<N>::FromBytes(utf8);
    return ShortString<N>::FromBytes(RecordBytes(utf8, N));
}

template <std::size_t N> std::string FromRecord(const ShortString<N>& text)
{
    return FromRecord(text.Bytes());
}

} // namespace mv::host
