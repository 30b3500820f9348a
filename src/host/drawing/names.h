// Names as records hold them: in code page 1254, and cut to the record's room. A letter that the code page lacks
// is written as "?" and its code point in base 7, with the seven bytes that the code page leaves unassigned for
// digits. So two names that differ also differ in their records, letter case of a to z still folds, and the name
// can be had back from its record.
#pragma once

#include "sdk/short_string.h"

#include <string>
#include <string_view>

namespace mv::host {

// Whether a record holds each letter of the text as it is.
bool FitsCodePage(std::string_view utf8);

// What the record has room for; a letter whose stand-in does not fit whole is left out.
std::string RecordBytes(std::string_view utf8, std::size_t room);
// The text again, as far as its record holds it.
std::string FromRecord(std::string_view bytes);

template <std::size_t N> ShortString<N> ToRecord(std::string_view utf8)
{
    return ShortString<N>::FromBytes(RecordBytes(utf8, N));
}

template <std::size_t N> std::string FromRecord(const ShortString<N>& text)
{
    return FromRecord(text.Bytes());
}

} // namespace mv::host
