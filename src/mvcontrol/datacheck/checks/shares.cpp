// The owners' shares, as the owner records service reports them.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/datacheck/checks/first_matches.h"
#include "mvcontrol/lib/names.h"
#include "mvcontrol/projectdb/share_check.h"

namespace mv {

namespace {

// As names are compared, and without blanks: the owners' keys are typed by hand, and blanks never tell two parcels
// apart.
std::string WithoutBlanks(std::string key)
{
    std::erase(key, ' ');
    return key;
}

// The owners' key is taken whole: past a colon, and past the 15 characters that the line shows of it.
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
