#include "mvcontrol/lib/sort_key.h"

#include <algorithm>
#include <string>

namespace mv {

namespace {

std::string_view TakeUpTo(std::string_view& text, char delimiter)
{
    const std::size_t position = text.find(delimiter);
    if (position == std::string_view::npos)
        return {};
    const std::string_view taken = text.substr(0, position);
    text.remove_prefix(position + 1);
    return taken;
}

void AppendRight(std::string& key, std::string_view part, std::size_t width)
{
    part = part.substr(0, width);
    key.append(width - part.size(), ' ').append(part);
}

} // namespace

SortKey BuildSortKey(const ShortText& name)
{
    std::string_view rest = name.empty() ? "*" : name.Bytes();
    std::string key(rest.substr(0, std::min<std::size_t>(rest.find_first_of("0123456789*?"), 2)));
    rest.remove_prefix(key.size());
    key.resize(2, ' ');

    AppendRight(key, TakeUpTo(rest, '.'), 9);
    const bool hasSlash = rest.find('/') != std::string_view::npos;
    AppendRight(key, hasSlash ? TakeUpTo(rest, '/') : std::exchange(rest, {}), 9);
    AppendRight(key, TakeUpTo(rest, '/'), 6);
    AppendRight(key, rest, 6);

    return SortKey::FromBytes(key.find('*') == std::string::npos ? key : std::string(30, '\xFF'));
}

} // namespace mv
