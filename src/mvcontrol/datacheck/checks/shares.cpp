// The owners' shares, as the owner records service reports them.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/projectdb/owner_service.h"
#include "mvcontrol/projectdb/share_check.h"
#include "platform/paths.h"

#include <unordered_map>

namespace mv {

namespace {

std::vector<ShortText> LinesOfIncompleteShares()
{
    const auto owners = MakeRef<TMorvatMalikUtils>(ShortPath(platform::ExpandFileName(GetProjectFile())));
    const Ref<IMorvatReportList> report = owners->CheckSharesOrThrow({});
    std::vector<ShortText> lines;
    for (const std::int32_t index : std::views::iota(0, report ? Ask(*report, &IMorvatReportList::Count) : 0))
        if (const ShortText line(Ask(*report, &IMorvatReportList::Item, index)); !SharesAreComplete(line))
            lines.push_back(line);
    return lines;
}

} // namespace

bool IsShareCheckEnabled()
{
    return RolvexUtils() && RolvexUtils()->IsShareCheckEnabled();
}

// The shares of a parcel's owners add up to one.
void CheckOwnerShares(CheckFrame& check)
{
    check.ShowStatus(strings::kCheckingOwnerShares);
    std::unordered_map<std::string, Culprit> firstOfName;
    for (const DrawingObject& parcel : check.Parcels())
        firstOfName.try_emplace(AsciiUpper(parcel.Name().Bytes()), parcel);

    for (const ShortText& line : LinesOfIncompleteShares())
        if (const auto parcel = firstOfName.find(AsciiUpper(ParcelKeyOfShareLine(line).Bytes()));
            parcel != firstOfName.end())
            check.Report(parcel->second, line);
}

} // namespace mv
