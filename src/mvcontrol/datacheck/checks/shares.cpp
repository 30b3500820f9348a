// The owners' shares, as the owner records service reports them.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/datacheck/checks/first_matches.h"
#include "mvcontrol/lib/names.h"
#include "mvcontrol/projectdb/share_check.h"

namespace mv {

namespace {

// The parcel's name, as names are compared. The owners' key is taken without its blanks, and whole: past a colon
// and past the 15 characters that the line shows of it.
std::string ParcelKeyOf(const ShareLine& line)
{
    std::string key = line.parcelKey;
    std::erase(key, ' ');
    return NameKey(key);
}

} // namespace

// The shares of a parcel's owners add up to one.
void CheckOwnerShares(CheckFrame& check)
{
    std::optional<std::vector<ShareLine>> lines = check.OwnerShares();
    if (!lines)
        return;
    check.ShowStatus(strings::kCheckingOwnerShares);
    std::erase_if(*lines, [](const ShareLine& line) { return line.complete; });
    FirstMatches parcels;
    for (const ShareLine& line : *lines)
        parcels.Seek(ParcelKeyOf(line));
    for (const DrawingObject& parcel : check.Parcels())
        parcels.Offer(NameKey(parcel.Name()), parcel);

    for (const ShareLine& line : *lines)
        if (const std::optional<Culprit>& parcel = parcels.Of(ParcelKeyOf(line)))
            check.Report(*parcel, ShortText(line.text));
}

} // namespace mv
