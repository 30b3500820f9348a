// The owners' shares, as the owner records service reports them.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/datacheck/checks/first_matches.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/projectdb/owner_service.h"
#include "mvcontrol/projectdb/share_check.h"
#include "platform/paths.h"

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

std::string ParcelKeyOf(const ShortText& line)
{
    return AsciiUpper(ParcelKeyOfShareLine(line).Bytes());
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
    const std::vector<ShortText> lines = LinesOfIncompleteShares();
    FirstMatches parcels;
    for (const ShortText& line : lines)
        parcels.Seek(ParcelKeyOf(line));
    for (const DrawingObject& parcel : check.Parcels())
        parcels.Offer(AsciiUpper(parcel.Name().Bytes()), parcel);

    for (const ShortText& line : lines)
        if (const std::optional<Culprit>& parcel = parcels.Of(ParcelKeyOf(line)))
            check.Report(*parcel, line);
}

} // namespace mv
