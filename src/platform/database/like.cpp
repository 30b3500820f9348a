#include "platform/database/like.h"

#include "sdk/encoding.h"

namespace mv::platform {

namespace {

char32_t TakeCapital(std::string_view& text)
{
    switch (const char32_t letter = encoding::Take(text)) {
    case U'i':
        return U'İ';
    case U'ı':
        return U'I';
    case U'ğ':
    case U'ş':
        return letter - 1;
    default:
        const bool small =
            (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
        return small ? letter - (U'a' - U'A') : letter;
    }
}

// Takes off both what matches up to the pattern's next "%"; false when something does not match.
bool TakeRun(std::string_view& text, std::string_view& pattern)
{
    while (!pattern.empty() && pattern.front() != '%') {
        if (text.empty())
            return false;
        const char32_t wanted = TakeCapital(pattern);
        if (TakeCapital(text) != wanted && wanted != U'_')
            return false;
    }
    return !pattern.empty() || text.empty();
}

// The same at the first place in the text where it succeeds.
bool FindRun(std::string_view& text, std::string_view& pattern)
{
    for (const std::string_view run = pattern;; encoding::Take(text)) {
        pattern = run;
        if (std::string_view rest = text; TakeRun(rest, pattern)) {
            text = rest;
            return true;
        }
        if (text.empty())
            return false;
    }
}

} // namespace

bool IsLike(std::string_view text, std::string_view pattern)
{
    bool matches = TakeRun(text, pattern);
    while (matches && pattern.size() > 1) {
        pattern.remove_prefix(1);
        matches = FindRun(text, pattern);
    }
    return matches;
}

} // namespace mv::platform
