// What the checks compare of a name, wherever it comes from.
#pragma once

#include "sdk/short_string.h"

#include <string>
#include <string_view>

namespace mv {

// A name as a record holds it, with a to z folded and nothing else.
template <std::size_t N> std::string NameKey(const ShortString<N>& name)
{
    return AsciiUpper(name.Bytes());
}

// A name from outside the drawing, in UTF-8: what NameKey gives for a record of that name, so that a letter which
// code page 1254 lacks meets the same letter in the drawing, and no other.
std::string NameKey(std::string_view utf8);

} // namespace mv
