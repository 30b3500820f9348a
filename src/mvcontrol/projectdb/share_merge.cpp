#include "mvcontrol/projectdb/share_merge.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/projectdb/owner_record.h"
#include "mvcontrol/projectdb/shares.h"
#include "mvcontrol/resources/strings.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>
#include <utility>

namespace mv {

namespace {

// Wide enough for a numerator times a denominator of 64 bits.
__extension__ using Wide = __int128;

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

// Whole, and then in lowest terms. No share is made 1/1 on its own, which would leave the others over the whole.
void MakeWholeInLowestTerms(OwnerRecords& owners, long double common)
{
    DistributeShareRemainder(owners);
    std::int64_t divisor = RoundToInteger(common);
    const std::vector<TMalikRecord*> holders = Shareholders(owners);
    for (const TMalikRecord* owner : holders)
        divisor = ShareGCD(RoundToInteger(owner->HISSEN), divisor);
    for (TMalikRecord* owner : holders)
        SetShare(*owner, ReduceShare(ShareOf(*owner), divisor));
}

void MergeEach(OwnerRecords& owners, double area, long double common)
{
    for (TMalikRecord* owner : Shareholders(owners))
        SetShare(*owner, MergedShare(*owner, area, common));
    MakeWholeInLowestTerms(owners, common);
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
    MakeWholeInLowestTerms(owners, common);
}

void RequireSharesToFitColumns(const OwnerRecords& owners)
{
    for (const TMalikRecord& owner : owners)
        for (const long double part : {owner.HISSEN, owner.HISSED})
            if (!std::in_range<std::int32_t>(RoundToInteger(part)))
                throw Error(strings::kShareTooLarge());
}

// Largest remainders: each gets the whole units of its part of the whole, in proportion to its share, and the
// units left go one each to the largest fractions, of equal ones to the later. So shares that already make the
// whole stay as they are, and each one ends less than a unit from its exact part.
std::vector<std::int64_t> Apportion(const std::vector<std::int64_t>& shares, std::int64_t whole)
{
    const Wide sum = std::accumulate(shares.begin(), shares.end(), Wide{0});
    std::vector<std::int64_t> parts;
    std::vector<std::pair<Wide, std::size_t>> fractions;
    for (const std::int64_t share : shares) {
        const Wide scaled = Wide{share} * whole;
        fractions.emplace_back(scaled % sum, parts.size());
        parts.push_back(static_cast<std::int64_t>(scaled / sum));
    }
    std::ranges::sort(fractions, std::greater{});
    const std::int64_t left = whole - std::accumulate(parts.begin(), parts.end(), std::int64_t{0});
    for (const auto& [fraction, place] : fractions | std::views::take(left))
        ++parts[place];
    return parts;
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
    std::vector<std::int64_t> shares;
    for (const TMalikRecord* owner : holders)
        shares.push_back(RoundToInteger(owner->HISSEN));
    const std::int64_t whole = holders.empty() ? 0 : RoundToInteger(holders.back()->HISSED);
    const auto negative = [](std::int64_t share) { return share < 0; };
    const auto zero = [](std::int64_t share) { return share == 0; };
    if (whole <= 0 || std::ranges::any_of(shares, negative) || std::ranges::all_of(shares, zero))
        return;
    const std::vector<std::int64_t> parts = Apportion(shares, whole);
    for (std::size_t i = 0; i < holders.size(); ++i)
        holders[i]->HISSEN = parts[i];
}

} // namespace mv
