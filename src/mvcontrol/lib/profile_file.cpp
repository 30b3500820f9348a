#include "mvcontrol/lib/profile_file.h"

#include "mvcontrol/lib/files.h"
#include "mvcontrol/lib/text.h"
#include "platform/paths.h"
#include "sdk/short_string.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace mv {

namespace {

std::optional<std::string_view> Heading(std::string_view line)
{
    line = Trimmed(line);
    if (!line.starts_with('[') || !line.ends_with(']'))
        return std::nullopt;
    return Trimmed(line.substr(1, line.size() - 2));
}

std::string_view NextLine(std::string_view& text)
{
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string Decoded(std::string_view bytes)
{
    return bytes.starts_with(kUtf8Mark) ? std::string(bytes.substr(kUtf8Mark.size())) : AnsiToUtf8(bytes);
}

} // namespace

ProfileFile::ProfileFile(std::string path) : path_(std::move(path))
{
    std::fstream file = OpenTextFile(path_, FileMode::Open);
    const std::string text = Decoded(std::string(std::istreambuf_iterator<char>(file), {}));
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = NextLine(rest);
        lines_.emplace_back(line.substr(0, line.find_last_not_of('\r') + 1));
    }
}

std::optional<std::string> ProfileFile::Read(std::string_view section, std::string_view key) const
{
    const auto index = FindKey(FindSection(section), key);
    if (!index)
        return std::nullopt;
    const std::string_view line = lines_[*index];
    return std::string(Trimmed(line.substr(line.find('=') + 1)));
}

void ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    // A line break in a value would start an entry of its own.
    std::string line = fmt::format("{}={}", key, value);
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');

    const Span span = FindSection(section);
    if (span.begin == span.end)
        lines_.insert(lines_.end(), {fmt::format("[{}]", section), line});
    else if (const auto index = FindKey(span, key))
        lines_[*index] = line;
    else
        lines_.insert(lines_.begin() + span.end, line);
}

void ProfileFile::EraseSection(std::string_view section)
{
    for (Span span = FindSection(section); span.begin != span.end; span = FindSection(section))
        lines_.erase(lines_.begin() + span.begin, lines_.begin() + span.end);
}

void ProfileFile::Save() const
{
    std::string bytes;
    for (const std::string& line : lines_)
        bytes.append(Utf8ToAnsi(line)).append("\r\n");
    platform::WriteFile(path_, bytes);
}

ProfileFile::Span ProfileFile::FindSection(std::string_view section) const
{
    std::size_t begin = 0;
    while (begin < lines_.size() && !SameAsciiText(Heading(lines_[begin]).value_or(""), section))
        ++begin;
    std::size_t end = std::min(begin + 1, lines_.size());
    while (end < lines_.size() && !Heading(lines_[end]))
        ++end;
    return {begin, end};
}

std::optional<std::size_t> ProfileFile::FindKey(Span section, std::string_view key) const
{
    for (std::size_t index = section.begin + 1; index < section.end; ++index) {
        const std::string_view line = lines_[index];
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && SameAsciiText(Trimmed(line.substr(0, equals)), key))
            return index;
    }
    return std::nullopt;
}

} // namespace mv
