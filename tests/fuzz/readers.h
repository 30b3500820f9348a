// What the targets share, and those of database.cpp.
#pragma once

#include "sdk/short_string.h"
#include "sdk/status.h"

#include <bit>
#include <string>
#include <string_view>

namespace mv::test {

// Zeros when the bytes have run out.
template <class T> T Take(std::string_view& bytes)
{
    char raw[sizeof(T)]{};
    bytes.remove_prefix(bytes.copy(raw, sizeof raw));
    return std::bit_cast<T>(raw);
}

inline ShortText TakeText(std::string_view& bytes)
{
    const std::size_t length = Take<std::uint8_t>(bytes);
    const ShortText text = ShortText::FromBytes(bytes.substr(0, length));
    bytes.remove_prefix(text.size());
    return text;
}

// A target may refuse its input with an Error.
void MayRefuse(const auto& read)
{
    try {
        read();
    } catch (const Error&) {
    }
}

void ReadProjectDatabase(std::string_view bytes, const std::string& scratchFile);
void ReadJetOutput(std::string_view bytes, const std::string& scratchFile);

} // namespace mv::test
