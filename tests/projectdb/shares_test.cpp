#include "mvcontrol/projectdb/share_merge.h"
#include "mvcontrol/projectdb/shares.h"
#include "tests/support/module_test.h"

#include <fmt/core.h>

namespace mv::test {
namespace {

using Shares = ModuleTest;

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

std::string SharesOf(const OwnerRecords& owners)
{
    std::string text;
    for (const TMalikRecord& owner : owners)
        text += fmt::format("{}/{} ", double(owner.HISSEN), double(owner.HISSED));
    return text;
}

TEST_F(Shares, Arithmetic)
{
    for (const auto& [x, rounded] : {std::pair{2.5, 2}, {3.5, 3}, {2.6, 3}, {-2.5, -2}, {1e30, 1}})
        EXPECT_EQ(RoundShare(x), rounded) << x;
    EXPECT_TRUE(SharesNearlyEqual(1000, 1000.4));
    EXPECT_FALSE(SharesNearlyEqual(1000, 1001) || SharesNearlyEqual(0, 0));
    EXPECT_EQ(AddShares({1, 2}, {1, 3}), (TShareFraction{5, 6}));
    EXPECT_EQ(AddShares({0, 0}, {1, 3}), (TShareFraction{1, 3}));
    EXPECT_EQ(ShareLCM(3'037'000'499, 3'037'000'500), 9'223'372'033'963'249'500);
    EXPECT_THROW(ShareLCM(3'037'000'501, 3'037'000'500), Error);
    EXPECT_THROW(ShareLCM(0, 0), Error);
}

TEST_F(Shares, OnlyShareholdersGetOfTheRemainder)
{
    std::pair<OwnerRecords, const char*> cases[] = {
        {{Owner(3333, 10000), Owner(3333, 10000), Owner(3333, 10000)}, "3333/10000 3333/10000 3334/10000 "},
        {{Owner(9997, 20000), Owner(0, 5), Owner(9998, 20000), Owner(0, 0)}, "9999/20000 0/5 10001/20000 0/0 "},
        {{Owner(5001, 10000), Owner(5002, 10000)}, "5000/10000 5000/10000 "},
        {{Owner(333, 1000), Owner(333, 1000), Owner(333, 1000)}, "333/1000 333/1000 333/1000 "}};
    for (auto& [owners, expected] : cases) {
        DistributeShareRemainder(owners);
        EXPECT_EQ(SharesOf(owners), expected);
    }
}

TEST_F(Shares, Merges)
{
    const OwnerRecords namesakes{Owner(1, 2, 100, "Ali", "1"), Owner(1, 2, 100, "Ali", "2"), Owner(0, 0, 300),
                                 Owner(1, 1, 300, "ALİ", "1")};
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
        EXPECT_EQ(SharesOf(RecordsOf(*list)), expected ? expected : SharesOf(owners));
        EXPECT_THAT(messages.Take(),
                    testing::Contains(testing::HasSubstr("hisse hesaplama")).Times(expected ? 0 : 1));
    }
}

} // namespace
} // namespace mv::test
