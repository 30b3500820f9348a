// The owners' shares, as the owner records service reports them.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/datacheck/checks/first_matches.h"
#include "mvcontrol/lib/names.h"
#include "mvcontrol/projectdb/share_check.h"

namespace mv {

namespace {

// Where an owners' key meets a parcel's name, blanks play no part: keys are typed by hand, and a blank never tells
// two parcels apart.
std::string WithoutBlanks(std::string name)
{
    std::erase(name, ' ');
    return name;
}

// The key is taken whole: past a colon, and past the 15 characters that its line shows.
std::string ParcelKeyOf(const ShareLine& line)
{
    return WithoutBlanks(NameKey(line.parcelKey));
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
        parcels.Offer(WithoutBlanks(NameKey(parcel.Name())), parcel);

    for (const ShareLine& line : *lines)
        if (const std::optional<Culprit>& parcel = parcels.Of(ParcelKeyOf(line)))
            check.Report(*parcel, ShortText(line.text));
}

} // namespace mv
