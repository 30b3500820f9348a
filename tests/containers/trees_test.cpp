/*
 * Compares two spatial indexes with simple references: rectangles are tested one by one, and the
 * point tree is rebuilt from its definition as a list. The input comes from a formula or a fixed
 * seed, so sets and orders can be compared exactly. The order of insertion shapes the trees, and
 * with it the order of what a search gives back, which is part of what is checked.
 */
#include "mvcontrol/lib/kd_tree.h"
#include "mvcontrol/lib/r_tree.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TDoubleRect kEverywhere{-1e9, -1e9, 1e9, 1e9};

// Whole numbers, so that every rule for ties is needed.
TDoubleRect RectNumber(int i)
{
    // For i = 5: 35 % 23 = 12 and 25 % 17 = 8, with a width of 1 and a height of 2. When 12
    // divides i, the rectangle is a single point.
    const double x = 4412000 + i * 7 % 23;
    const double y = 487000 + i * i % 17;
    return {x, y, x + i % 4, y + i % 3};
}

TMVrTree TreeOf(int count)
{
    TMVrTree tree;
    for (int i = 0; i < count; ++i)
        tree.Insert(i, RectNumber(i));
    return tree;
}

std::vector<Handle> Found(const TMVrTree& tree, const TDoubleRect& window, std::vector<Handle> list = {})
{
    tree.Search(list, window);
    return list;
}

// The order decides which error a check reports first, so it is pinned.
TEST(RTree, KeepsItsOrder)
{
    EXPECT_EQ(
        Found(TreeOf(45), kEverywhere),
        (std::vector{4,  30, 7,  27, 20, 37, 14, 10, 43, 13, 3, 9,  26, 39, 42, 8,  21, 24, 44, 38, 41, 31, 0,
                     23, 33, 28, 18, 15, 2,  32, 35, 16, 12, 5, 22, 25, 29, 11, 34, 1,  17, 40, 36, 6,  19}));

    const std::vector<Handle> many = Found(TreeOf(5000), kEverywhere);
    std::int64_t weighted = 0;
    // Swapping two unlike handles changes this sum, so one number stands for the order of all
    // 5000; it outgrows 32 bits.
    for (std::int64_t place = 0; place < std::ssize(many); ++place)
        weighted += place * many[place];
    EXPECT_EQ(weighted, 31034902324);
}

TEST(RTree, FindsExactlyWhatMeetsTheWindow)
{
    TMVrTree tree = TreeOf(500);
    for (int window = 0; window < 30; ++window) {
        std::vector<Handle> expected;
        for (int i = 0; i < 500; ++i)
            if (Meet(RectNumber(i), RectNumber(window)))
                expected.push_back(i);
        std::vector<Handle> found = Found(tree, RectNumber(window));
        std::ranges::sort(found);
        EXPECT_EQ(found, expected);
    }
    tree.Clear();
    EXPECT_THAT(Found(tree, kEverywhere), IsEmpty());
    tree.Insert(7, RectNumber(7));
    EXPECT_THAT(Found(tree, kEverywhere), ElementsAre(7));
}

TEST(RTree, ListsAHandleOnceAndAsksTheFilter)
{
    for (const int count : {3, 200}) {
        TMVrTree tree = TreeOf(count);
        for (int i = 0; i < count; ++i)
            tree.Insert(i, RectNumber(i + 1));
        tree.SetOnFilter([](Handle data, const TDoubleRect&) { return data != 1; });
        std::vector<Handle> found = Found(tree, kEverywhere, {2, -5});
        EXPECT_THAT(std::vector(found.begin(), found.begin() + 2), ElementsAre(2, -5));
        // Two entries to start with, then all handles except 2, already listed, and 1, filtered
        // out: 2 + count - 2.
        EXPECT_EQ(std::ssize(found), count);
        EXPECT_EQ(std::ranges::count(found, 1), 0);
    }
}

// The tree as its definition has it: the first point is the root, and the others go to either side of it.
void AppendInPreOrder(std::vector<TKdNode>& order, std::vector<TKdNode> nodes, bool onX)
{
    if (nodes.empty())
        return;
    const TGeoPointZ root = order.emplace_back(nodes.front()).Point;
    // Equal coordinates go right. The partition is stable, so the first node of either side is the
    // earliest inserted and becomes that side's root.
    const auto right = std::stable_partition(nodes.begin() + 1, nodes.end(), [&](const TKdNode& node) {
        return onX ? node.Point.X < root.X : node.Point.Y < root.Y;
    });
    AppendInPreOrder(order, {nodes.begin() + 1, right}, !onX);
    AppendInPreOrder(order, {right, nodes.end()}, !onX);
}

std::vector<Handle> HandlesIn(const std::vector<TKdNode>& nodes, const TDoubleRect& window = kEverywhere)
{
    std::vector<Handle> handles;
    for (const TKdNode& node : nodes)
        if (Meet(RectAt(Plan(node.Point)), window))
            handles.push_back(node.Data);
    return handles;
}

TEST(KdTree, FindsTheWindowsPointsInPreOrder)
{
    std::mt19937 random(1);
    TPointKdTree tree;
    EXPECT_THAT(tree.Search(kEverywhere), IsEmpty());
    std::vector<TKdNode> nodes;
    for (int i = 0; i < 400; ++i) {
        // 400 points on 23 * 17 = 391 places, so some must coincide.
        nodes.push_back({{4412000.0 + random() % 23, 487000.0 + random() % 17}, i});
        tree.Add(nodes.back().Point, i);
    }
    std::vector<TKdNode> order;
    AppendInPreOrder(order, nodes, true);

    EXPECT_EQ(HandlesIn(tree.Search(kEverywhere)), HandlesIn(order));
    for (int window = 0; window < 50; ++window)
        EXPECT_EQ(HandlesIn(tree.Search(RectNumber(window))), HandlesIn(order, RectNumber(window)));
    // The left edge lies to the right of the right edge, which makes an empty window and no error.
    EXPECT_THAT(tree.Search({4412010, 0}, {4412009, 1e9}), IsEmpty());
}

TEST(KdTree, BearsALongChainOfSortedOrEqualPoints)
{
    std::vector<Handle> all(200'000);
    std::iota(all.begin(), all.end(), 0);
    TPointKdTree tree;
    // Rising, equal and falling points each make a single branch 200,000 nodes deep, which a
    // recursive search might not survive. In each case pre-order is simply the order of insertion.
    for (const double step : {0.5, 0.0, -0.5}) {
        tree.Clear();
        for (const Handle i : all)
            tree.Add({4412000 + i * step, 487000 + i * step}, i);
        EXPECT_TRUE(HandlesIn(tree.Search(kEverywhere)) == all);
    }
}

} // namespace
} // namespace mv
