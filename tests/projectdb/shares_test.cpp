/*
 * Checks the arithmetic of shares from the bottom up: rounding and adding fractions, spreading
 * what is missing from a whole, and merging the owners of several parcels. The merges work in
 * place on a list that `ReplaceOwners` fills and `RecordsOf` reads back. When one fails, the list
 * must keep its shares and a message must be left. A run over random parcels closes the file,
 * testing the rule that a merged parcel is held whole.
 */
#include "mvcontrol/projectdb/share_merge.h"
#include "mvcontrol/projectdb/shares.h"
#include "tests/support/module_test.h"

#include <fmt/core.h>

#include <random>

namespace mv::test {
namespace {

using Shares = ModuleTest;
using testing::ElementsAre;
using testing::HasSubstr;

// In the merges `weight` is the area of the parcel that the share is of. The designated
// initializers have to follow the order in which `TMalikRecord` declares its fields.
TMalikRecord Owner(long double numerator, long double denominator, double weight = 0, const char* name = "",
                   const char* citizenNumber = "")
{
    return {.ADI = name,
            .HISSEN = numerator,
            .HISSED = denominator,
            .TCKIMLIK = citizenNumber,
            .MALIKTIP = 1,
            .Weight = weight};
}

// A space follows each share, so the expected texts end in one too.
std::string SharesOf(const OwnerRecords& owners)
{
    std::string text;
    for (const TMalikRecord& owner : owners)
        text += fmt::format("{}/{} ", double(owner.HISSEN), double(owner.HISSED));
    return text;
}

TEST_F(Shares, Arithmetic)
{
    // Halves go towards zero: 3.5 gives 3, where rounding to even would give 4. A value far
    // outside the 64-bit range gives 1.
    for (const auto& [x, rounded] : {std::pair{2.5, 2}, {3.5, 3}, {2.6, 3}, {-2.5, -2}, {1e30, 1}})
        EXPECT_EQ(RoundShare(x), rounded) << x;
    EXPECT_EQ(AddShares({1, 2}, {1, 3}), (TShareFraction{5, 6}));
    EXPECT_EQ(AddShares({0, 0}, {1, 3}), (TShareFraction{1, 3}));
    // Neighbouring integers share no factor, so the multiple is their product. This one lies just
    // below the largest signed 64-bit number, 9,223,372,036,854,775,807, and the next pair's
    // product lies above it.
    EXPECT_EQ(ShareLCM(3'037'000'499, 3'037'000'500), 9'223'372'033'963'249'500);
    EXPECT_THROW(ShareLCM(3'037'000'501, 3'037'000'500), Error);
    EXPECT_THROW(ShareLCM(0, 0), Error);
}

TEST_F(Shares, OnlyShareholdersGetOfTheRemainderInProportion)
{
    // In the second case 19995 of 20000 is held. The missing 5 splits into 2.4999 and 2.5001,
    // which round to 2 and 3, and the owners with a zero numerator get nothing. In the first case
    // a third of 1 rounds to 0, and the unit left over goes to the last owner. The third case is 3
    // too many, taken off as 1 and 2. A negative share leaves the whole list as it was.
    std::pair<OwnerRecords, const char*> cases[] = {
        {{Owner(3333, 10000), Owner(3333, 10000), Owner(3333, 10000)}, "3333/10000 3333/10000 3334/10000 "},
        {{Owner(9997, 20000), Owner(0, 5), Owner(9998, 20000), Owner(0, 0)}, "9999/20000 0/5 10001/20000 0/0 "},
        {{Owner(5001, 10000), Owner(5002, 10000)}, "5000/10000 5000/10000 "},
        {{Owner(333, 1000), Owner(333, 1000), Owner(333, 1000)}, "333/1000 333/1000 334/1000 "},
        {{Owner(1, 4), Owner(2, 4)}, "1/4 3/4 "},
        {{Owner(1, 4), Owner(-1, 4), Owner(1, 4)}, "1/4 -1/4 1/4 "}};
    for (auto& [owners, expected] : cases) {
        DistributeShareRemainder(owners);
        EXPECT_EQ(SharesOf(owners), expected);
    }
}

TEST_F(Shares, Merges)
{
    // With an area of 400, half of 100 is 1/8 and the whole of 300 is 6/8. Merging by same owner
    // joins the first and last to 7/8, as "Ali" and "ALİ" differ only in Turkish case and carry
    // the same number; the second Ali's number keeps him apart.
    const OwnerRecords namesakes{Owner(1, 2, 100, "Ali", "1"), Owner(1, 2, 100, "Ali", "2"), Owner(0, 0, 300),
                                 Owner(1, 1, 300, "ALİ", "1")};
    // Among the failures, three denominators near 2^31 have a common multiple of about 93 bits.
    // The pair 99991 and 99989 fails too, although its common denominator with 401, about 4 ×
    // 10^12, would fit in 64 bits.
    const struct {
        decltype(&MergeShares) merge;
        OwnerRecords owners;
        double area;
        const char* expected; // null for a failure
    } cases[] = {
        {MergeShares, namesakes, 400, "1/8 1/8 0/0 6/8 "},
        {MergeSharesBySameOwner, namesakes, 400, "7/8 1/8 0/0 "},
        {MergeSharesBySameOwner, {Owner(1, 1, 100.2, "A"), Owner(1, 1, 300.1, "A")}, 400.3, "1/1 "},
        {MergeShares, {Owner(1, 1, 600.25), Owner(1, 1, 399.75)}, 1000, "2401/4000 1599/4000 "},
        {MergeShares, {Owner(1, 2147483647, 1), Owner(1, 2147483629, 1), Owner(1, 2147483587, 1)}, 3, nullptr},
        {MergeShares, {Owner(1, 99991, 100), Owner(1, 99989, 301)}, 401, nullptr},
        {MergeShares, {Owner(1, 1, 1e30)}, 400, nullptr},
        {MergeShares, {Owner(1, 1, 0.3)}, 0.3, nullptr},
    };
    for (const auto& [merge, owners, area, expected] : cases) {
        SCOPED_TRACE(SharesOf(owners));
        const auto list = MakeRef<TMorvatMalikList>();
        ReplaceOwners(*list, owners);
        EXPECT_EQ(merge(list.Get(), area, 100), expected != nullptr);
        // A failed merge must leave the list with the shares it was given.
        EXPECT_EQ(SharesOf(RecordsOf(*list)), expected ? expected : SharesOf(owners));
        // Exactly one message about the calculation is expected after a failure and none after a
        // success; other messages do not matter here.
        EXPECT_THAT(messages.Take(),
                    testing::Contains(testing::HasSubstr("hisse hesaplama")).Times(expected ? 0 : 1));
    }
}

// Parcels whose owners hold all of them, merged into one whose area may differ a little from theirs together:
// the merged parcel is held whole, over one denominator.
TEST_F(Shares, AMergeLeavesExactlyAWhole)
{
    // The fixed seed repeats the same trials on each run with a given standard library.
    std::mt19937 random(1961);
    const auto between = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    for (int trial = 0; trial < 400; ++trial) {
        OwnerRecords owners;
        double areas = 0;
        for (int parcel = between(1, 4); parcel > 0; --parcel) {
            const double area = between(1, 1'000'000) / 100.0;
            areas += area;
            const int denominator = std::array{2, 3, 4, 6, 8, 12, 16, 24, 100, 2500}[between(0, 9)];
            // Hands out the parcel's units until none is left, so its shares add up to exactly
            // one: 8 may fall into 5, 2 and 1.
            for (int left = denominator; left > 0;) {
                const int numerator = between(1, left);
                // The names are empty and the numbers run from 1 to 6, so one owner often turns up
                // several times, within a parcel and across parcels.
                owners.push_back(Owner(numerator, denominator, area, "", std::to_string(between(1, 6)).c_str()));
                left -= numerator;
            }
        }
        // The new area may be up to 1% smaller or larger than the old ones together.
        const double area = areas * (1 + between(-100, 100) / 10'000.0);
        for (const auto merge : {MergeShares, MergeSharesBySameOwner}) {
            const auto list = MakeRef<TMorvatMalikList>();
            ReplaceOwners(*list, owners);
            // A merge may decline, but only with the one message that says the numbers are too
            // large.
            if (!merge(list.Get(), area, 100)) {
                EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("çok büyük")));
                continue;
            }
            const OwnerRecords merged = RecordsOf(*list);
            long double numerators = 0;
            for (const TMalikRecord& owner : merged) {
                // The numerators can be summed as they stand only because the denominators are
                // equal.
                EXPECT_EQ(owner.HISSED, merged.front().HISSED);
                numerators += owner.HISSEN;
            }
            EXPECT_EQ(numerators, merged.front().HISSED) << SharesOf(owners) << "over " << area;
        }
    }
}

} // namespace
} // namespace mv::test
