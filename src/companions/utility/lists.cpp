// The two lists that have no window.
#include "companions/utility/objects.h"

#include <algorithm>
#include <vector>

namespace mv::utility {

namespace {

class ReportList final : public Implements<IMorvatReportList> {
public:
    Status Count(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = static_cast<std::int32_t>(lines_.size()); });
    }
    Status Item(std::int32_t index, WideString& line) noexcept override
    {
        return Guard([&] {
            if (index < 0 || index >= std::ssize(lines_))
                throw Error("Raporda böyle bir satır yok: " + std::to_string(index));
            line = lines_[index];
        });
    }
    Status Add(WideView line) noexcept override
    {
        return Guard([&] { lines_.emplace_back(line); });
    }

private:
    std::vector<WideString> lines_;
};

// The filter is a row of names joined by '+'. A text matches when it equals one whole name, ASCII
// case aside; an empty filter matches nothing.
class ListMatcher final : public Implements<IMorvatListMatcher> {
public:
    explicit ListMatcher(WideView filter) : filter_(ToUtf8(filter)) {}

    Status Matches(WideView text, bool& matches) noexcept override
    {
        // An empty text is refused first, since it would equal the empty piece in a filter such as
        // "A++B".
        return Guard([&] { matches = !text.empty() && HasName(ToUtf8(text)); });
    }

private:
    bool HasName(std::string_view name) const
    {
        // For "A+BC" the first piece ends at 1 and the next begins at 2. No further '+' is found
        // there, so min turns npos into the length 4 and the piece is "BC".
        for (std::size_t begin = 0, end = 0; begin < filter_.size(); begin = end + 1) {
            end = std::min(filter_.find('+', begin), filter_.size());
            if (SameAsciiText(std::string_view(filter_).substr(begin, end - begin), name))
                return true;
        }
        return false;
    }

    std::string filter_;
};

} // namespace

Ref<IMorvatReportList> MakeReportList()
{
    return MakeRef<ReportList>();
}

Ref<IMorvatListMatcher> MakeListMatcher(WideView filter)
{
    return MakeRef<ListMatcher>(filter);
}

} // namespace mv::utility
