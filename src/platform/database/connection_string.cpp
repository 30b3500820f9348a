/*
 * Takes connection strings apart and puts them together. ConnectionValue eats the string from the
 * front through TakeUntil and TakeValue, which both move the caller's view past what they took.
 */
#include "platform/database/connection_string.h"

#include "platform/database/sql_text.h"
#include "sdk/short_string.h"

#include <fmt/core.h>

namespace mv::platform {

namespace {

std::string_view Trimmed(std::string_view text)
{
    // For a text of nothing but spaces both searches give npos; the min and the wrap of npos + 1
    // to 0 turn that into an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the min keeps the step from going past its
    // end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return Trimmed(taken);
}

std::string TakeValue(std::string_view& text)
{
    text = Trimmed(text);
    if (!text.starts_with('"') && !text.starts_with('\''))
        return std::string(TakeUntil(text, ';'));
    // A quoted value may hold a ";" of its own, so it is taken whole before the next ";" is looked
    // for.
    std::string value = Unquoted(TakeQuoted(text));
    TakeUntil(text, ';');
    return value;
}

} // namespace

std::span<const std::string_view> ProviderNames()
{
    static constexpr std::string_view kProviders[] = {kJetProvider, kAceProvider};
    return kProviders;
}

std::string QuoteConnectionValue(std::string_view value)
{
    // "a;b" needs quotes because it would be split, and " a" because it would lose its space.
    const bool plain = value.find_first_of(";=\"'") == std::string_view::npos && Trimmed(value) == value;
    return plain ? std::string(value) : QuoteIdentifier(value);
}

std::string ConnectionValue(std::string_view connectionString, std::string_view key)
{
    std::string found;
    while (!connectionString.empty()) {
        const std::string_view name = TakeUntil(connectionString, '=');
        // The value is taken even when the key is not the one sought, so that the next round
        // starts at a key. Each round shortens the text, which ends the loop.
        std::string value = TakeValue(connectionString);
        if (SameAsciiText(name, key))
            found = std::move(value);
    }
    return found;
}

std::string ConnectionStringOf(std::string_view path)
{
    return fmt::format("Provider={};Data Source={}", kJetProvider, QuoteConnectionValue(path));
}

} // namespace mv::platform
