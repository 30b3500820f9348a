#include "mvcontrol/projectdb/share_merge.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/projectdb/owner_record.h"
#include "mvcontrol/projectdb/shares.h"
#include "mvcontrol/resources/strings.h"

#include <cmath>
#include <utility>

namespace mv {

namespace {

// RoundShare, but a number that is too large is a failure instead of 1.
long double Rounded(long double x)
{
    RoundToInteger(x);
    return RoundShare(x);
}

TShareFraction ShareOf(const TMalikRecord& owner)
{
    return {owner.HISSEN, owner.HISSED};
}

void SetShare(TMalikRecord& owner, const TShareFraction& share)
{
    owner.HISSEN = share.numerator;
    owner.HISSED = share.denominator;
}

// Chosen once, so that an owner whose share becomes zero stays among them.
std::vector<TMalikRecord*> Shareholders(OwnerRecords& owners)
{
    std::vector<TMalikRecord*> holders;
    for (TMalikRecord& owner : owners)
        if (HasShare(owner))
            holders.push_back(&owner);
    return holders;
}

long double CommonDenominator(OwnerRecords& owners, double area, double correction)
{
    std::int64_t common = 1;
    for (const TMalikRecord* owner : Shareholders(owners))
        common = ShareLCM(RoundToInteger(Rounded(owner->HISSED)), common);
    common = ShareLCM(RoundToInteger(area), common);
    // Under half a square metre, every share would silently become 0/0.
    if (common == 0)
        throw Error(strings::kShareDenominatorZero());
    return Rounded(static_cast<long double>(common) * correction);
}

TShareFraction Over(long double common, long double numerator, long double denominator)
{
    return {Rounded(numerator / denominator * common), common};
}

TShareFraction MergedShare(const TMalikRecord& owner, double area, long double common)
{
    return Over(common, owner.HISSEN * owner.Weight, owner.HISSED * area);
}

void Reduce(OwnerRecords& owners, long double common)
{
    std::int64_t divisor = RoundToInteger(common);
    const std::vector<TMalikRecord*> holders = Shareholders(owners);
    for (const TMalikRecord* owner : holders)
        divisor = ShareGCD(RoundToInteger(owner->HISSEN), divisor);
    for (TMalikRecord* owner : holders)
        SetShare(*owner, SnapNearlyEqualShares(ReduceShare(ShareOf(*owner), divisor)));
}

void MergeEach(OwnerRecords& owners, double area, long double common)
{
    for (TMalikRecord* owner : Shareholders(owners))
        SetShare(*owner, MergedShare(*owner, area, common));
    Reduce(owners, common);
    DistributeShareRemainder(owners);
}

void MergeSameOwners(OwnerRecords& owners, double area, long double common)
{
    OwnerRecords merged;
    std::map<ShortText, std::size_t> places;
    for (const TMalikRecord& owner : owners) {
        if (ShareIsEmpty(owner)) {
            merged.push_back(owner);
        } else if (const auto [place, first] = places.try_emplace(OwnerIdentityKey(owner), merged.size()); first) {
            SetShare(merged.emplace_back(owner),
                     Over(common, Rounded(owner.HISSEN * owner.Weight), Rounded(owner.HISSED * area)));
        } else {
            TMalikRecord& same = merged[place->second];
            SetShare(same, AddShares(MergedShare(owner, area, common), ShareOf(same)));
        }
    }
    owners = std::move(merged);
    Reduce(owners, common);
}

void RequireSharesToFitColumns(const OwnerRecords& owners)
{
    for (const TMalikRecord& owner : owners)
        for (const long double part : {owner.HISSEN, owner.HISSED})
            if (!std::in_range<std::int32_t>(RoundToInteger(part)))
                throw Error(strings::kShareTooLarge());
}

bool Merge(IMorvatMalikList* list, double area, double correction,
           void (*merge)(OwnerRecords&, double, long double))
{
    if (!list || !IsAboveEpsilon(area) || list->GetCount() == 0)
        return false;
    return ShowingFailure(strings::kShareMergeFailed(), [&] {
        OwnerRecords owners = RecordsOf(*list);
        merge(owners, area, CommonDenominator(owners, area, correction));
        RequireSharesToFitColumns(owners);
        ReplaceOwners(*list, owners);
    });
}

} // namespace

bool MergeShares(IMorvatMalikList* owners, double area, double correction)
{
    return Merge(owners, area, correction, MergeEach);
}

bool MergeSharesBySameOwner(IMorvatMalikList* owners, double area, double correction)
{
    return Merge(owners, area, correction, MergeSameOwners);
}

void DistributeShareRemainder(OwnerRecords& owners)
{
    const std::vector<TMalikRecord*> holders = Shareholders(owners);
    long double sum = 0;
    for (const TMalikRecord* owner : holders)
        sum += owner->HISSEN;
    if (holders.empty() || !SharesNearlyEqual(holders.back()->HISSED, sum))
        return;

    const std::int64_t remainder = RoundToInteger(std::trunc(holders.back()->HISSED - sum));
    for (TMalikRecord* owner : holders)
        owner->HISSEN = owner->HISSEN + remainder / std::ssize(holders);
    holders.back()->HISSEN = holders.back()->HISSEN + remainder % std::ssize(holders);
}

} // namespace mv
