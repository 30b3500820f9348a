#include "mvcontrol/lib/picture.h"

#include "mvcontrol/lib/number_words.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/plane.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/lib/tolerance.h"

#include <cmath>

namespace mv {

namespace {

int DigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

ShortText Cut(const ShortText& text, int width)
{
    return ShortText::FromBytes(text.Bytes().substr(0, width));
}

int Padding(const ShortText& text, int width)
{
    return width - static_cast<int>(text.size());
}

ShortText Padded(int before, const ShortText& text, int after)
{
    std::string bytes(std::max(before, 0), ' ');
    return ShortText::FromBytes(bytes.append(text.Bytes()).append(std::max(after, 0), ' '));
}

ShortText Left(const ShortText& text, int width)
{
    return Cut(Padded(0, text, Padding(text, width)), width);
}

ShortText Right(const ShortText& text, int width)
{
    return Cut(Padded(Padding(text, width), text, 0), width);
}

ShortText Centred(const ShortText& text, int width)
{
    const int padding = Padding(text, width);
    return Padded(padding / 2, text, padding - padding / 2);
}

// A minus sign goes in front of the zeros.
ShortText ZeroFilled(const ShortText& text)
{
    std::string bytes(text.Bytes());
    if (const std::size_t first = bytes.find_first_not_of(' '); first != std::string::npos && bytes[first] == '-')
        std::swap(bytes[0], bytes[first]);
    return ReplaceChar(ShortText::FromBytes(bytes), ' ', '0');
}

ShortText AreaPart(char part, double area, int width, const ShortText& otherwise)
{
    const double hectares = std::trunc(area / 10000);
    const double rest = area - 10000 * hectares;
    const double metres = std::trunc(rest);
    const double decimetres = RoundFloat((rest - metres) * 100);
    const auto digits = [&](double value, int count, const ShortText& zero, bool followsDigits) {
        const ShortText text = value == 0 ? zero : FloatToStrFit(count, 0, value);
        return Right(followsDigits ? ZeroFilled(text) : text, width);
    };

    switch (part) {
    case '1':
        return hectares == 0 ? Left({}, width) : FloatToStrFit(width, 0, hectares);
    case '2':
        return digits(metres, 4, Blanks(4), hectares != 0);
    case '3':
        return digits(decimetres, 2, "00", metres != 0);
    default:
        return otherwise;
    }
}

ShortText Converted(char option, const ShortText& text, int width)
{
    const double value = StrToFloatTr(text);
    switch (option) {
    case '1':
        return TrUpperStr(text);
    case '2':
        return TrLowerStr(text);
    case '3':
        return TurkishTitleCase(text);
    case '4':
        return Left({}, static_cast<int>(text.size()));
    case '5':
        return ZeroFilled(text);
    case '6':
        return FormatThousands(text);
    case '7':
        return NumberToWords(value);
    case '9':
        return value < 0 ? "0" : text;
    case 'A':
        return IsBelowEpsilon(value) ? Centred("-", width) : text;
    case 'B':
        return IsBelowEpsilon(value) ? Left({}, width) : text;
    case 'I':
        return FloatToText(0, "", value);
    default:
        return text;
    }
}

ShortText WithDecimals(int decimals, const ShortText& text)
{
    if (decimals > 0)
        return FloatToText(decimals, "", StrToFloatTr(text));
    return FirstToken(text, text.Contains(".") ? "." : ",");
}

ShortText TakeWord(int number, ShortText& words)
{
    ShortText word = words;
    for (int i = 0; i < number; ++i)
        word = NextToken(words, " ");
    return word;
}

ShortText Applied(char command, char argument, const ShortText& text, ShortText& remaining, int width)
{
    switch (command) {
    case 'L':
        return Left(text, width);
    case 'R':
        return Right(text, width);
    case 'C':
        return Centred(text, width);
    case 'Z':
        return ZeroFilled(Right(text, width));
    case 'T':
        return ReverseStr(text);
    case 'A':
        return TakeWord(DigitValue(argument), remaining);
    case 'N':
        return AreaPart(argument, StrToFloatTr(remaining), width, text);
    case 'O':
        return Converted(argument, text, width);
    case 'F':
        return argument == '0' ? ZeroFilled(text) : ReplaceChar(text, ' ', argument);
    case 'D':
        return RemoveAll(ShortText::FromBytes({&argument, 1}), text);
    case ',':
        return WithDecimals(DigitValue(argument), text);
    default:
        return remaining;
    }
}

} // namespace

ShortText FormatPicture(int width, const ShortText& picture, const ShortText& text)
{
    const int field = width == 0 ? static_cast<int>(text.size()) : std::clamp<int>(width, 0, ShortText::kCapacity);
    ShortText result = text;
    ShortText remaining = text;

    const std::string_view commands = picture.Bytes();
    for (std::size_t next = 0; next < commands.size();) {
        const char command = commands[next++];
        const bool takesArgument = std::string_view("ANOFD,").find(command) != std::string_view::npos;
        const bool hasArgument = takesArgument && next < commands.size();
        if (takesArgument && !hasArgument && command != ',')
            break;
        result = Applied(command, hasArgument ? commands[next++] : '0', result, remaining, field);
    }
    return width == 0 ? result : Cut(result, field);
}

} // namespace mv
