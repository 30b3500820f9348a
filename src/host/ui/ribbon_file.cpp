/*
 * Reads a ribbon file line by line into groups, each command joining the group begun last. A line
 * that fits no form, or a command before the first group, throws, so a caller never gets half a
 * ribbon.
 */
#include "host/ui/ribbon_file.h"

#include "platform/paths.h"
#include "sdk/status.h"

#include <fmt/core.h>

#include <optional>
#include <sstream>

namespace mv::host {

namespace {

std::string Trimmed(const std::string& text)
{
    // The carriage return is here for files with Windows line ends.
    constexpr char kBlanks[] = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<RibbonCommand> ParseCommand(const std::string& line)
{
    std::istringstream fields(line);
    std::int32_t index = 0;
    char bar = 0;
    std::string caption, hint;
    // "12 | Open | Opens a file" gives 12, "Open" and "Opens a file". The hint may be missing, and
    // keeps any further bars.
    if (!(fields >> index >> bar) || bar != '|' || !std::getline(fields, caption, '|'))
        return std::nullopt;
    std::getline(fields, hint);
    return RibbonCommand{index, Trimmed(caption), Trimmed(hint)};
}

} // namespace

std::vector<RibbonGroup> ReadRibbonFile(std::string_view path)
{
    std::vector<RibbonGroup> groups;
    std::istringstream lines(platform::ReadFile(path));
    std::string line;
    // Counts skipped lines too, so that the number in the error is the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']'))
            groups.push_back({line.substr(1, line.size() - 2)});
        else if (const auto command = ParseCommand(line); command && !groups.empty())
            groups.back().commands.push_back(*command);
        else
            throw Error(fmt::format("Şerit dosyası okunamadı: {}, satır {}", path, number));
    }
    return groups;
}

} // namespace mv::host
