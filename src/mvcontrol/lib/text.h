// Turkish letter case, tokens and editing. A `char` here is a character of code page 1254, and a text that
// would grow past 255 characters is cut.
#pragma once

#include "sdk/short_string.h"

#include <cstddef>

namespace mv {

// "I" pairs with "ı" and "İ" with "i"; what is not a letter of the Turkish alphabet, Q, W or X has no case.
char TrLowerChar(char c);
char TrUpperChar(char c);
ShortText TrLowerStr(const ShortText& text);
ShortText TrUpperStr(const ShortText& text);
// Capitals at the start and after each of " ,:;=_".
ShortText TurkishTitleCase(const ShortText& text);

// With a to z folded.
int CountCharCI(char c, const ShortText& text);
bool ContainsAnyChar(const ShortText& characters, const ShortText& text);
bool HasWildcard(const ShortText& text);
ShortText ReverseStr(const ShortText& text);
int CompareShortStr(const ShortText& a, const ShortText& b);

template <class Text> struct Halves {
    Text left;
    Text right;
};

// At the first delimiter. Without one, the whole text is the left half.
Halves<ShortText> SplitAtDelimiter(const ShortText& text, const ShortText& delimiter);
ShortText FirstToken(const ShortText& text, const ShortText& delimiter);
// Returns the left half and leaves the right one in `text`.
ShortText NextToken(ShortText& text, const ShortText& delimiter);
// Returns the right half and leaves the left one in `text`.
ShortText SplitFirst(ShortText& text, const ShortText& delimiter);

// Without the blanks and tabs at both ends.
std::string_view Trimmed(std::string_view text);
// A limit of 0 is no limit.
ShortText CopyMax(const ShortText& text, std::size_t limit);
// Also the occurrences that a deletion creates.
ShortText RemoveAll(const ShortText& part, const ShortText& text);
ShortText RemoveTrailing(const ShortText& part, const ShortText& text);
ShortText ExcludeTrailingBackslashes(const ShortText& text);
// Up to the last ".".
ShortText RemoveExtension(const ShortText& text);
ShortText ReplaceChar(const ShortText& text, char from, char to);
// Also the occurrences that a replacement creates, unless `to` contains `from`.
ShortText ReplaceAll(const ShortText& text, const ShortText& from, const ShortText& to);
// Empty unless `count` is 1 to 254.
ShortText Blanks(int count);
// As many whole copies as fit.
ShortText Replicate(int count, const ShortText& text);

Halves<WideString> WideSplitAtDelimiter(WideView text, WideView delimiter);
WideString WideNextToken(WideString& text, WideView delimiter);
WideString WideRemoveTrailing(WideView part, WideView text);

template <class... Texts> ShortText Concat(const Texts&... texts)
{
    std::string bytes;
    (bytes.append(ShortText(texts).Bytes()), ...);
    return ShortText::FromBytes(bytes);
}

} // namespace mv
