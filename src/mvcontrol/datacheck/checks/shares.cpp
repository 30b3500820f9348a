// The owners' shares, as the owner records service reports them.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/datacheck/checks/first_matches.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/projectdb/owner_service.h"
#include "platform/paths.h"

namespace mv {

namespace {

std::vector<ShareLine> IncompleteShares()
{
    const auto owners = MakeRef<TMorvatMalikUtils>(ShortPath(platform::ExpandFileName(GetProjectFile())));
    std::vector<ShareLine> lines = owners->CheckSharesOrThrow({});
    std::erase_if(lines, [](const ShareLine& line) { return line.complete; });
    return lines;
}

// As names are compared.
std::string ParcelKeyOf(const ShareLine& line)
{
    return AsciiUpper(ShortText(line.parcelKey).Bytes());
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
    const std::vector<ShareLine> lines = IncompleteShares();
    FirstMatches parcels;
    for (const ShareLine& line : lines)
        parcels.Seek(ParcelKeyOf(line));
    for (const DrawingObject& parcel : check.Parcels())
        parcels.Offer(AsciiUpper(parcel.Name().Bytes()), parcel);

    for (const ShareLine& line : lines)
        if (const std::optional<Culprit>& parcel = parcels.Of(ParcelKeyOf(line)))
            check.Report(*parcel, ShortText(line.text));
}

} // namespace mv
