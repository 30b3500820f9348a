// The owners' shares, as the owner records service reports them.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/datacheck/checks/first_matches.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/lib/first_few.h"
#include "mvcontrol/lib/names.h"
#include "mvcontrol/projectdb/share_check.h"

#include <unordered_set>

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

// The parcels of the area that no owner row names. Their shares are not judged, though a parcel without owners
// is no error.
struct Unowned {
    bool noOwnerRows = false; // in the whole table
    int parcels = 0;
    FirstFew named;
};

// Said once: that there was no owner to look at, or which parcels had none.
void Tell(const Unowned& unowned, CheckFrame& check)
{
    if (unowned.named.Empty())
        return;
    if (unowned.named.count < unowned.parcels)
        UtilityMessageDlg(MessageKind::Warning,
                          strings::kParcelsWithoutOwners(unowned.named.count, unowned.named.Named()));
    else
        UtilityMessageDlgLines(MessageKind::Warning, strings::kNoOwnersToCheck(),
                               unowned.noOwnerRows ? strings::kOwnerTableEmpty() : strings::kNoParcelHasOwners());
    check.MarkIncomplete();
}

// As unreadable as a database that is not there, and no reason to keep the other checks from theirs.
std::optional<std::vector<ShareLine>> ReadShares(CheckFrame& check)
{
    try {
        return check.OwnerShares();
    } catch (const OwnersUnreadable& failure) {
        UtilityMessageDlgLines(MessageKind::Error, strings::kSharesNotChecked(), failure.what());
        check.MarkIncomplete();
        return std::nullopt;
    }
}

} // namespace

// The shares of a parcel's owners add up to one.
void CheckOwnerShares(CheckFrame& check)
{
    std::optional<std::vector<ShareLine>> lines = ReadShares(check);
    if (!lines)
        return;
    check.ShowStatus(strings::kCheckingOwnerShares);
    std::unordered_set<std::string> owned;
    for (const ShareLine& line : *lines)
        owned.insert(ParcelKeyOf(line));
    Unowned unowned{.noOwnerRows = lines->empty()};
    std::erase_if(*lines, [](const ShareLine& line) { return line.complete; });
    FirstMatches parcels;
    for (const ShareLine& line : *lines)
        parcels.Seek(ParcelKeyOf(line));
    for (const DrawingObject& parcel : check.Parcels()) {
        const std::string key = WithoutBlanks(NameKey(parcel.Name()));
        parcels.Offer(key, parcel);
        ++unowned.parcels;
        if (!owned.contains(key))
            unowned.named.Add(parcel.Name().Utf8());
    }

    for (const ShareLine& line : *lines)
        if (const std::optional<Culprit>& parcel = parcels.Of(ParcelKeyOf(line)))
            check.Report(*parcel, ShortText(line.text));
    Tell(unowned, check);
}

} // namespace mv
