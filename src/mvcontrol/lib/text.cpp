#include "mvcontrol/lib/text.h"

#include <algorithm>
#include <string>

namespace mv {

namespace {

constexpr auto npos = std::string_view::npos;

constexpr ShortString<32> kUpper = "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZXWQ";
constexpr ShortString<32> kLower = "abcçdefgğhıijklmnoöprsştuüvyzxwq";

// Some replacements, such as "ab" by "bbaa", keep creating work for longer than anybody would wait.
constexpr int kMostReplacements = 1 << 16;

char Partner(char c, const ShortString<32>& from, const ShortString<32>& to)
{
    const std::size_t position = from.Bytes().find(c);
    return position == npos ? c : to.Bytes()[position];
}

ShortText Mapped(const ShortText& text, auto map)
{
    std::string bytes(text.Bytes());
    for (char& c : bytes)
        c = map(c);
    return ShortText::FromBytes(bytes);
}

template <class View> Halves<View> Split(View text, View delimiter)
{
    const std::size_t position = delimiter.empty() ? npos : text.find(delimiter);
    if (position == npos)
        return {text, {}};
    return {text.substr(0, position), text.substr(position + delimiter.size())};
}

template <class View> View WithoutTrailing(View part, View text)
{
    while (!part.empty() && text.ends_with(part))
        text.remove_suffix(part.size());
    return text;
}

} // namespace

char TrLowerChar(char c)
{
    return Partner(c, kUpper, kLower);
}

char TrUpperChar(char c)
{
    return Partner(c, kLower, kUpper);
}

ShortText TrLowerStr(const ShortText& text)
{
    return Mapped(text, TrLowerChar);
}

ShortText TrUpperStr(const ShortText& text)
{
    return Mapped(text, TrUpperChar);
}

ShortText TurkishTitleCase(const ShortText& text)
{
    return Mapped(text, [previous = ' '](char c) mutable {
        const bool startsWord = std::string_view(" ,:;=_").find(previous) != npos;
        previous = c;
        return startsWord ? TrUpperChar(c) : TrLowerChar(c);
    });
}

int CountCharCI(char c, const ShortText& text)
{
    return static_cast<int>(std::ranges::count(AsciiUpper(text.Bytes()), AsciiUpper(c)));
}

bool ContainsAnyChar(const ShortText& characters, const ShortText& text)
{
    return text.Bytes().find_first_of(characters.Bytes()) != npos;
}

bool HasWildcard(const ShortText& text)
{
    return text.Bytes().find('*') != npos;
}

ShortText ReverseStr(const ShortText& text)
{
    return ShortText::FromBytes(std::string(text.Bytes().rbegin(), text.Bytes().rend()));
}

int CompareShortStr(const ShortText& a, const ShortText& b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

Halves<ShortText> SplitAtDelimiter(const ShortText& text, const ShortText& delimiter)
{
    const auto [left, right] = Split(text.Bytes(), delimiter.Bytes());
    return {ShortText::FromBytes(left), ShortText::FromBytes(right)};
}

ShortText FirstToken(const ShortText& text, const ShortText& delimiter)
{
    return SplitAtDelimiter(text, delimiter).left;
}

ShortText NextToken(ShortText& text, const ShortText& delimiter)
{
    const auto halves = SplitAtDelimiter(text, delimiter);
    text = halves.right;
    return halves.left;
}

ShortText SplitFirst(ShortText& text, const ShortText& delimiter)
{
    const auto halves = SplitAtDelimiter(text, delimiter);
    text = halves.left;
    return halves.right;
}

std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

ShortText CopyMax(const ShortText& text, std::size_t limit)
{
    return limit == 0 ? text : ShortText::FromBytes(text.Bytes().substr(0, limit));
}

ShortText RemoveAll(const ShortText& part, const ShortText& text)
{
    return ReplaceAll(text, part, {});
}

ShortText RemoveTrailing(const ShortText& part, const ShortText& text)
{
    return ShortText::FromBytes(WithoutTrailing(part.Bytes(), text.Bytes()));
}

ShortText ExcludeTrailingBackslashes(const ShortText& text)
{
    return RemoveTrailing("\\", text);
}

ShortText RemoveExtension(const ShortText& text)
{
    return ShortText::FromBytes(text.Bytes().substr(0, text.Bytes().rfind('.')));
}

ShortText ReplaceChar(const ShortText& text, char from, char to)
{
    return Mapped(text, [=](char c) { return c == from ? to : c; });
}

ShortText ReplaceAll(const ShortText& text, const ShortText& from, const ShortText& to)
{
    if (from.empty())
        return text;
    const bool singlePass = to.Contains(from);
    std::string bytes(text.Bytes());
    std::size_t position = bytes.find(from.Bytes());
    for (int done = 0; position != npos && done < kMostReplacements; ++done) {
        bytes.replace(position, from.size(), to.Bytes());
        bytes.resize(std::min(bytes.size(), ShortText::kCapacity));
        position = bytes.find(from.Bytes(), singlePass ? position + to.size() : 0);
    }
    return ShortText::FromBytes(bytes);
}

ShortText Blanks(int count)
{
    return count <= 254 ? Replicate(count, " ") : ShortText();
}

ShortText Replicate(int count, const ShortText& text)
{
    std::string bytes;
    for (; count > 0 && !text.empty() && bytes.size() + text.size() <= ShortText::kCapacity; --count)
        bytes += text.Bytes();
    return ShortText::FromBytes(bytes);
}

Halves<WideString> WideSplitAtDelimiter(WideView text, WideView delimiter)
{
    const auto [left, right] = Split(text, delimiter);
    return {WideString(left), WideString(right)};
}

WideString WideNextToken(WideString& text, WideView delimiter)
{
    auto halves = WideSplitAtDelimiter(text, delimiter);
    text = std::move(halves.right);
    return halves.left;
}

WideString WideRemoveTrailing(WideView part, WideView text)
{
    return WideString(WithoutTrailing(part, text));
}

} // namespace mv
