#include "host/drawing/names.h"

namespace mv::host {

using namespace record_names;

bool FitsCodePage(std::string_view utf8)
{
    if (IsAscii(utf8))
        return true;
    while (!utf8.empty())
        if (!ByteOf(encoding::Take(utf8)))
            return false;
    return true;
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
        // Stopping once the number is above kLargest keeps a long run of digits from overflowing
        // it.
        for (; bytes.front() == kMark && length < bytes.size() && letter <= kLargest; ++length)
            if (const auto digit = DigitOf(bytes[length]))
                letter = letter * kBase + *digit;
            else
                break;
        // A mark without digits leaves length at 1 and goes through as a plain byte, as does one
        // whose number fails these tests; the digits after it are then read as text.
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
