/*
 * Cuts SQL into tokens in one pass from left to right, without checking its grammar. Tokenize
 * hands a shrinking view to the helpers, which take each piece off its front. The tokens point
 * into the caller's text, so that text must outlive them.
 */
#include "platform/database/sql_text.h"

#include <algorithm>

namespace mv::platform {

namespace {

bool IsQuote(char c)
{
    return c == '"' || c == '\'' || c == '`' || c == '[';
}

char ClosingQuote(char opening)
{
    return opening == '[' ? ']' : opening;
}

// Bytes from 0x80 up count, so a name with UTF-8 letters such as "ş" stays one word.
bool IsWordLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || (c & 0x80);
}

std::string_view Take(std::string_view& text, std::size_t length)
{
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

// Where the end is missing, find gives npos and the whole rest is taken: an unclosed comment runs
// to the end of the text.
void SkipPast(std::string_view& text, std::string_view end)
{
    Take(text, text.find(end));
    Take(text, end.size());
}

std::string_view TakeToken(std::string_view& sql)
{
    if (IsQuote(sql.front()))
        return TakeQuoted(sql);
    if (sql.front() != ':' && !IsWordLetter(sql.front()))
        return Take(sql, 1);
    return Take(sql, std::find_if_not(sql.begin() + 1, sql.end(), IsWordLetter) - sql.begin());
}

} // namespace

std::string QuoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name)
        quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

std::string_view TakeQuoted(std::string_view& text)
{
    const char quote = ClosingQuote(text.front());
    std::size_t end = text.find(quote, 1);
    // In 'a''b' the quote at 2 is followed by another, so the search goes on from 4 and ends at 5.
    // An unclosed quote gives npos, which ends the loop.
    while (end < text.size() - 1 && text[end + 1] == quote)
        end = text.find(quote, end + 2);
    return Take(text, end == std::string_view::npos ? end : end + 1);
}

std::string Unquoted(std::string_view token)
{
    if (token.size() < 2 || !IsQuote(token.front()))
        return std::string(token);
    const char quote = ClosingQuote(token.front());
    std::string text;
    for (std::size_t i = 1; i + 1 < token.size(); i += token[i] == quote ? 2 : 1)
        text += token[i];
    return text;
}

Tokens Tokenize(std::string_view sql)
{
    Tokens tokens;
    while (!sql.empty()) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and be
        // dropped as blanks.
        if (static_cast<unsigned char>(sql.front()) <= ' ')
            sql.remove_prefix(1);
        else if (sql.starts_with("--"))
            SkipPast(sql, "\n");
        else if (sql.starts_with("/*"))
            SkipPast(sql, "*/");
        else
            tokens.push_back(TakeToken(sql));
    }
    return tokens;
}

std::vector<std::string> ParameterNames(std::string_view sql)
{
    std::vector<std::string> names;
    // Going through tokens keeps the colon of a quoted '12:30' or of a comment from starting a
    // parameter.
    for (const std::string_view token : Tokenize(sql))
        if (token.starts_with(':') && std::ranges::find(names, token.substr(1)) == names.end())
            names.emplace_back(token.substr(1));
    return names;
}

} // namespace mv::platform
