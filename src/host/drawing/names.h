// Names as records hold them (sdk/record_names.h): in code page 1254, and cut to the record's room.
#pragma once

#include "sdk/record_names.h"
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

using record_names::RecordBytes;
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
