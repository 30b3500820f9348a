#include "platform/markup/rtf.h"

#include "sdk/encoding.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace mv::platform {

namespace {

// Groups that hold tables and data instead of text.
constexpr std::string_view kHiddenGroups[] = {"*",      "fonttbl", "colortbl", "stylesheet", "info",   "pict",
                                              "object", "header",  "footer",   "footnote",   "fldinst"};

constexpr std::pair<std::string_view, char16_t> kNamedLetters[] = {
    {"\\", u'\\'},    {"{", u'{'},      {"}", u'}'},         {"~", u'\u00A0'},   {"_", u'-'},
    {"tab", u'\t'},   {"line", u'\n'},  {"bullet", u'•'},    {"endash", u'–'},   {"emdash", u'—'},
    {"lquote", u'‘'}, {"rquote", u'’'}, {"ldblquote", u'“'}, {"rdblquote", u'”'}};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What a group inherits and gives back at its end.
struct Format {
    bool bold = false;
    bool italic = false;
    bool hidden = false;
    int fallbackLength = 1; // the letters after a Unicode escape that stand for it in older readers
};

class Document {
public:
    void Add(char16_t unit, const Format& format)
    {
        if (format.bold != run_.bold || format.italic != run_.italic)
            EndRun();
        run_.bold = format.bold;
        run_.italic = format.italic;
        units_ += unit;
    }

    void EndParagraph()
    {
        EndRun();
        paragraphs_.push_back(std::exchange(paragraph_, {}));
    }

    std::vector<Paragraph> Finish()
    {
        if (!units_.empty())
            EndParagraph();
        return std::move(paragraphs_);
    }

private:
    void EndRun()
    {
        run_.text = ToUtf8(std::exchange(units_, {}));
        if (!run_.text.empty())
            paragraph_.push_back(run_);
    }

    std::vector<Paragraph> paragraphs_;
    Paragraph paragraph_;
    TextRun run_;
    WideString units_; // of the run, in which two escapes may make one letter
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::vector<Paragraph> Read()
    {
        do
            ReadToken();
        while (!rest_.empty() && !outer_.empty());
        return document_.Finish();
    }

private:
    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void ReadToken()
    {
        switch (const char c = Take(1).front()) {
        case '{':
            fallbackLeft_ = 0;
            return outer_.push_back(format_);
        case '}':
            fallbackLeft_ = 0;
            format_ = outer_.back();
            return outer_.pop_back();
        case '\\':
            return ReadControl();
        case '\r':
        case '\n':
        case '\0':
            return;
        default:
            return AddByte(c);
        }
    }

    void ReadControl()
    {
        const std::size_t length = std::ranges::find_if_not(rest_, IsLetter) - rest_.begin();
        if (length == 0)
            return Obey(Take(1), std::nullopt);
        const std::string_view word = Take(length);
        const std::optional<int> number = TakeNumber();
        if (rest_.starts_with(' '))
            Take(1);
        Obey(word, number);
    }

    std::optional<int> TakeNumber()
    {
        int number = 0;
        const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        Take(end - rest_.data());
        return failure == std::errc() ? std::optional(number) : std::nullopt;
    }

    void Obey(std::string_view word, std::optional<int> number)
    {
        if (word == "'")
            AddEscapedByte(Take(2));
        else if (word == "u")
            AddUnicode(number);
        else if (word == "par" || word == "\n" || word == "\r")
            EndParagraph();
        else if (word == "bin")
            Take(std::max(number.value_or(0), 0));
        else if (const auto* named = std::ranges::find(kNamedLetters, word, [](auto& pair) { return pair.first; });
                 named != std::end(kNamedLetters))
            Add(named->second);
        else
            SetFormat(word, number.value_or(1));
    }

    void SetFormat(std::string_view word, int value)
    {
        if (word == "b")
            format_.bold = value != 0;
        else if (word == "i")
            format_.italic = value != 0;
        else if (word == "plain")
            format_.bold = format_.italic = false;
        else if (word == "uc")
            format_.fallbackLength = value;
        else if (std::ranges::count(kHiddenGroups, word) > 0)
            format_.hidden = true;
    }

    void AddEscapedByte(std::string_view digits)
    {
        unsigned char byte = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
        if (byte != 0)
            AddByte(static_cast<char>(byte));
    }

    // The upper half of the units is written as negative numbers.
    void AddUnicode(std::optional<int> unit)
    {
        fallbackLeft_ = 0;
        Add(static_cast<char16_t>(unit.value_or(encoding::kReplacement)));
        fallbackLeft_ = format_.fallbackLength;
    }

    void AddByte(char byte) { Add(static_cast<char16_t>(encoding::FromAnsiChar(byte))); }

    void Add(char16_t unit)
    {
        if (fallbackLeft_ > 0)
            --fallbackLeft_;
        else if (!format_.hidden)
            document_.Add(unit, format_);
    }

    void EndParagraph()
    {
        if (!format_.hidden)
            document_.EndParagraph();
    }

    std::string_view rest_;
    Format format_;
    std::vector<Format> outer_;
    int fallbackLeft_ = 0;
    Document document_;
};

std::vector<Paragraph> ReadPlainText(std::string_view bytes)
{
    Document document;
    for (const char byte : bytes)
        if (byte == '\n')
            document.EndParagraph();
        else if (byte != '\r')
            document.Add(static_cast<char16_t>(encoding::FromAnsiChar(byte)), {});
    return document.Finish();
}

} // namespace

std::vector<Paragraph> ReadRtf(std::string_view bytes)
{
    return bytes.starts_with("{\\rtf") ? Reader(bytes).Read() : ReadPlainText(bytes);
}

} // namespace mv::platform
