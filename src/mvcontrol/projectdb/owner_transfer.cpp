// The methods of the owner service that carry owners over to other parcels. Each writes all its rows or none.
#include "mvcontrol/projectdb/owner_service.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/projectdb/connections.h"
#include "mvcontrol/projectdb/owner_record.h"
#include "mvcontrol/projectdb/owner_tables.h"
#include "mvcontrol/projectdb/share_merge.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/transaction.h"

namespace mv {

namespace {

// The OBJECTID of a copied row; a carried row keeps the one it came with.
constexpr std::int32_t kNoObject = -1;

// Works on its own copy of the records. KIMDEN takes the MALIKID of the source row, while NEREDEN
// stays as it was, unlike in CarriedTo.
OwnerRecords CopiedTo(const ShortText& parcelKey, OwnerRecords owners)
{
    for (TMalikRecord& owner : owners) {
        owner.KIMDEN = owner.MALIKID;
        owner.ADAPARSEL = parcelKey;
        owner.OBJECTID = kNoObject;
    }
    return owners;
}

OwnerRecords CarriedTo(const ShortText& parcelKey, OwnerRecords owners)
{
    for (TMalikRecord& owner : owners) {
        owner.KIMDEN = owner.MALIKID;
        // Must come before the old key is overwritten: an owner of 10/1 carried to 10/7 ends with
        // NEREDEN 10/1 and ADAPARSEL 10/7.
        owner.NEREDEN = owner.ADAPARSEL;
        owner.ADAPARSEL = parcelKey;
    }
    return owners;
}

// The first line is the parcel that is split; nothing unless at least two parts follow it.
std::vector<ShortText> KeysOfParts(IRolvexStringList& parcels)
{
    std::vector<ShortText> keys;
    // Three lines are the least: the split parcel at 0 and parts at 1 and 2. With fewer the keys
    // stay empty, and SplitOwners answers false.
    if (const std::int32_t count = Ask(parcels, &IRolvexStringList::Count); count > 2)
        for (std::int32_t i = 1; i < count; ++i)
            keys.push_back(FirstToken(ShortText(Ask(parcels, &IRolvexStringList::Item, i)), "="));
    return keys;
}

} // namespace

// A null list gives false with no message; an empty one adds no row and is no failure.
bool TMorvatMalikUtils::CopyOwners(IMorvatMalikList* owners, const ShortText& parcelKey) noexcept
{
    return owners && ShowingFailure(strings::kOwnerCopyFailed(), [&] {
               OpenOwnerTables();
               AppendOwners(CopiedTo(parcelKey, RecordsOf(*owners)));
           });
}

bool TMorvatMalikUtils::MergeOwners(IMorvatMalikList* owners, const ShortText& newParcelKey, double area,
                                    bool bySameOwner) noexcept
{
    if (!owners)
        return false;
    // Taken before the merge, which rewrites the list in place.
    const OwnerRecords before = RecordsOf(*owners);
    bool merged = false;
    const bool written = ShowingFailure(strings::kOwnerMergeFailed(), [&] {
        OpenOwnerTables();
        // A merge that declines returns false and throws nothing, so `written` alone would pass
        // for success. `merged` keeps the rows from being added and makes the answer false.
        merged = (bySameOwner ? MergeSharesBySameOwner : MergeShares)(owners, area, shareCorrection_);
        if (merged)
            AppendOwners(CarriedTo(newParcelKey, RecordsOf(*owners)));
    });
    // Or a second try would scale the shares twice.
    if (merged && !written)
        ReplaceOwners(*owners, before);
    return merged && written;
}

// Each part gets all the owners with their shares unchanged: three owners and two parts make six
// rows. The rows of all parts are gathered first, so that a single AppendOwners call, and with it
// one transaction, covers them.
bool TMorvatMalikUtils::SplitOwners(IMorvatMalikList* owners, IRolvexStringList* parcels, std::int32_t) noexcept
{
    std::vector<ShortText> keys;
    return owners && parcels &&
           ShowingFailure(strings::kOwnerSplitFailed(),
                          [&] {
                              OpenOwnerTables();
                              keys = KeysOfParts(*parcels);
                              OwnerRecords rows;
                              for (const ShortText& key : keys)
                                  std::ranges::copy(CarriedTo(key, RecordsOf(*owners)), std::back_inserter(rows));
                              AppendOwners(rows);
                          }) &&
           !keys.empty();
}

// On a dataset of its own, which takes the rows of an undone transaction away with it.
void TMorvatMalikUtils::AppendOwners(const OwnerRecords& records)
{
    if (records.empty())
        return;
    platform::Transaction transaction(connection_);
    platform::Dataset rows(connection_);
    OpenTable(rows, kOwnerTable);
    for (const TMalikRecord& record : records) {
        rows.Append();
        WriteOwnerRecord(record, rows);
        rows.Post();
    }
    // A row that fails throws past this, so the rows posted before it are not committed either.
    transaction.Commit();
}

} // namespace mv
