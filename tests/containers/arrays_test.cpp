/*
 * Exercises an array that keeps its items in pages, some in memory and the rest in a file, first
 * through the PagedArray functions and then through the classes above them. The functions answer
 * with a bool or a pointer and leave the reason in PagedArrayGetLastError, while the class methods
 * return a Status, which Ask turns into an Error. Small budgets force pages out to the file, and a
 * lowered file size limit stands in for a full disk. The expected bytes and messages pin the file
 * layout and the wording.
 */
#include "mvcontrol/lib/disk_array.h"
#include "mvcontrol/lib/files.h"
#include "platform/paths.h"
#include "tests/support/message_log.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

#include <sys/resource.h>

namespace mv {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using enum PagedArrayError;

// A view of the caller's number, not a copy: Get writes through it and Put reads from it, so the
// number has to outlive the call.
ItemBuffer BytesOf(std::int32_t& number)
{
    return std::as_writable_bytes(std::span(&number, 1));
}

ShortText TextOf(ItemView item)
{
    // Copied because the bytes of an item need not be aligned for an int; the item must hold at
    // least four of them.
    std::int32_t number = 0;
    std::memcpy(&number, item.data(), sizeof number);
    return std::to_string(number);
}

// While it lives, no file of the process grows past the size.
class FullDisk {
public:
    explicit FullDisk(rlim_t size)
    {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Lowers the soft limit alone; the hard one stays, so the destructor may raise the limit
        // again.
        const rlimit limit{size, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_{};
    // Runs before the constructor's body, so the signal is already ignored when the limit takes
    // hold; otherwise a write beyond it would end the process instead of failing. The destructor
    // goes the other way round, limit first.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// Keyed by their text, and by their size in a custom comparison; one number a line in a text file.
class Numbers : public TSimpleArrayClass {
public:
    // Twelve items of 4 bytes need 48, more than the budget of 40, so they cannot all stay in
    // memory.
    Numbers(std::initializer_list<std::int32_t> numbers, std::int32_t capacity = 12)
        : TSimpleArrayClass(4, capacity, 1, "", 40)
    {
        for (const std::int32_t number : numbers)
            AddItem(*this, number);
    }

    Status GetKey(std::int32_t, ItemView item, ShortText& key) noexcept override
    {
        return Guard([&] { key = TextOf(item); });
    }
    Status CompareItems(std::int32_t, ItemView, ItemView, bool& greater) noexcept override
    {
        return Guard([&] { greater = ItemAt<int>(*this, CompareIndexA()) > ItemAt<int>(*this, CompareIndexB()); });
    }

private:
    bool ReadItemFromText(std::istream& file, ItemBuffer item) override
    {
        std::int32_t number = 0;
        file >> number;
        std::ranges::copy(BytesOf(number), item.begin());
        return !file.fail();
    }
    void WriteItemToText(std::ostream& file, ItemView item) override { file << TextOf(item).Utf8() << '\n'; }
};

struct ByText final : Interfaced<IArrayItemComparer> {
    Status GetKey(std::int32_t, ItemView item, ShortText& key) noexcept override
    {
        return Guard([&] { key = TextOf(item); });
    }
    Status Compare(std::int32_t, ItemView, ItemView, bool&) noexcept override { return Status::NoInterface(); }
};

std::vector<int> Items(TBaseArrayClass& array)
{
    std::vector<int> items;
    for (int i = 0; i < array.Count(); ++i)
        items.push_back(ItemAt<int>(array, i));
    return items;
}

class Arrays : public testing::Test {
protected:
    // The file from `offset` on, as numbers.
    template <class Number> std::vector<Number> Stored(std::size_t offset, std::size_t count)
    {
        std::vector<Number> numbers(count);
        platform::ReadFile(file_).copy(reinterpret_cast<char*>(numbers.data()), count * sizeof(Number), offset);
        return numbers;
    }

    const std::string file_ = test::InSandbox("pages");
    TempFolder folder_;
    test::MessageLog messages_;
    std::int32_t scratch_ = 0;
};

TEST_F(Arrays, PagesLeaveLeastRecentlyUsedFirstAndKeepTheirPlaceInTheFile)
{
    // Pages of 2 by 2 items, two down and two across, take 16 bytes each. With 10 more per page
    // for bookkeeping, the budget of 52 has room for exactly two.
    PagedArrayPtr array = PagedArrayCreate({2, 2, 2, 2}, 4, file_, 2 * (16 + 10));
    const auto put = [&](int row, int col, int value) {
        EXPECT_TRUE(PagedArrayPut(*array, row, col, BytesOf(value)));
    };
    put(1, 0, 10); // page 0
    put(2, 1, 21); // page 1
    put(0, 1, 11); // page 0
    put(0, 2, 30); // page 2, for which page 1 leaves
    put(3, 1, 22); // page 1 again, for which page 0 leaves
    // A page never written must read as zeros, which the -1 makes visible. Page 2 leaves for it.
    scratch_ = -1;
    EXPECT_TRUE(PagedArrayGet(*array, 2, 2, BytesOf(scratch_)));
    EXPECT_EQ(scratch_, 0);
    EXPECT_TRUE(PagedArrayDispose(array, false));

    EXPECT_THAT(Stored<std::uint16_t>(0, 7), ElementsAre(2, 2, 2, 2, 4, 16, 4));
    EXPECT_THAT(Stored<int>(14, 1), ElementsAre(89));
    EXPECT_EQ(platform::ReadFile(file_).substr(18, 7), "\x06"
                                                       "124570");
    // Offsets of the pages by number, given out in the order they first left memory: page 1 at 41,
    // page 0 at 57, page 2 at 73. Page 3 was only read and has no place, hence 0.
    EXPECT_THAT(Stored<int>(25, 4), ElementsAre(57, 41, 73, 0));
    // Items run down the columns of a page: row 3, column 1 is row 1, column 1 of page 1, so 22
    // stands at 1 * 2 + 1 = 3. It was put in after the page had first been written and still
    // landed in the old place.
    EXPECT_EQ(Stored<int>(41, 12), (std::vector{0, 0, 21, 22, 0, 10, 11, 0, 30, 0, 0, 0}));
    EXPECT_EQ(platform::ReadFile(file_).size(), 89);
}

TEST_F(Arrays, ChoosesThePageShape)
{
    // The shape is rows and columns of a page, then pages down and across. 100000 rows do not fit
    // 16 bits, so they are folded into 50000 rows of two columns, which 54 pages of 926 rows cover
    // with 4 rows to spare. 65535 still fits and keeps its single column: 51 * 1285.
    const struct {
        int rows, cols, elemSize, budget;
        std::vector<std::uint16_t> shape;
    } cases[] = {
        {10, 3, 8, 60000, {10, 3, 1, 1}},        {50000, 2, 24, 1000000, {1352, 2, 37, 1}},
        {100000, 1, 16, 60000, {926, 2, 54, 1}}, {100000, 1, 24, 60000, {618, 2, 81, 1}},
        {3, 40000, 4, 1000000, {3, 5000, 1, 8}}, {65535, 1, 16, 60000, {1285, 1, 51, 1}},
    };
    for (const auto& c : cases) {
        const TSimpleArrayClass array(c.elemSize, c.rows, c.cols, file_, c.budget);
        ASSERT_FALSE(array.Failed());
        EXPECT_EQ(Stored<std::uint16_t>(0, 4), c.shape);
    }
    EXPECT_FALSE(platform::FileExists(file_));
}

TEST_F(Arrays, ReportsWhatCannotBeCreatedOrReached)
{
    // The larger shapes go just past 16 bits: 256 * 256 = 65536 rows, bytes in a page or pages is
    // one too many. In the last case a page of 4 bytes with its 10 for bookkeeping needs 14, not
    // 13.
    const struct {
        PageShape shape;
        int elemSize, budget;
        PagedArrayError error;
    } cases[] = {
        {{1, 1, 1, 1}, 0, 99, ElementSize},     {{1, 1, 1, 1}, 65540, 99, ElementSize},
        {{1, 0, 1, 1}, 4, 99, Limits},          {{256, 1, 256, 1}, 4, 9999, Limits},
        {{256, 256, 1, 1}, 1, 99999, PageSize}, {{1, 1, 256, 256}, 4, 99, IndexSize},
        {{1, 1, 1, 1}, 4, 13, NoRamPages},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(PagedArrayCreate(c.shape, c.elemSize, file_, c.budget));
        EXPECT_EQ(PagedArrayGetLastError(), c.error);
    }
    EXPECT_FALSE(PagedArrayCreateAuto(60000, 60000, 8, file_, 60000));
    EXPECT_EQ(PagedArrayGetLastError(), PageSize);

    const PagedArrayPtr array = PagedArrayCreate({2, 3, 1, 1}, 4, file_, 99);
    EXPECT_FALSE(PagedArrayGet(*array, 2, 0, BytesOf(scratch_)));
    EXPECT_EQ(PagedArrayGetLastError(), RowIndex);
    EXPECT_FALSE(PagedArrayPut(*array, 0, -1, BytesOf(scratch_)));
    EXPECT_EQ(PagedArrayGetLastError(), ColumnIndex);
    // Reading the error clears it, so it must be read right after the failure and once.
    EXPECT_EQ(PagedArrayGetLastError(), PagedArrayError::None);

    messages_.Take();
    TSimpleArrayClass nowhere(4, 10, 1, test::InSandbox("no/folder"), 1000);
    EXPECT_TRUE(nowhere.Failed());
    EXPECT_FALSE(nowhere.Add(BytesOf(scratch_)).Ok());
    const auto warning = EndsWith("UYARI TP 8 Dosya Açılamadı(FILES<20)");
    EXPECT_THAT(messages_.Take(), ElementsAre(warning, warning));
}

TEST_F(Arrays, AFailureOfTheDiskReachesTheCaller)
{
    Numbers numbers({1, 2, 3, 4, 5, 6});
    {
        const FullDisk full(std::filesystem::file_size(numbers.FileName()));
        scratch_ = 7;
        EXPECT_EQ(numbers.Add(BytesOf(scratch_)).Message(), "UYARI TP 9 Disk Doldu");
    }
    EXPECT_THAT(Items(numbers), ElementsAre(1, 2, 3, 4, 5, 6));

    std::filesystem::resize_file(numbers.FileName(), 0);
    // The second try shows that a failed read leaves no page behind that passes for loaded.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(numbers.GetItem(0, BytesOf(scratch_)).Message(), "UYARI TP 12 Dosyadan okuma hatas");
}

TEST_F(Arrays, HoldsAsManyItemsAsAskedFor)
{
    constexpr int kOdd = 100'001;
    TSimpleArrayClass array(4, kOdd, 1, "", 60000);
    for (int i = 0; i < kOdd; ++i)
        AddItem(array, i);
    EXPECT_TRUE(std::ranges::equal(Items(array), std::views::iota(0, kOdd)));
}

TEST_F(Arrays, EditsStayWithinTheItemsAndTheCapacity)
{
    Numbers numbers({1, 2, 3}, 4);
    scratch_ = 9;
    EXPECT_FALSE(numbers.Insert(4, BytesOf(scratch_)).Ok());
    EXPECT_FALSE(numbers.GetItem(3, BytesOf(scratch_)).Ok());
    Check(numbers.Insert(1, BytesOf(scratch_)));
    EXPECT_FALSE(numbers.Insert(0, BytesOf(scratch_)).Ok());
    EXPECT_FALSE(numbers.PutItem(-1, BytesOf(scratch_)).Ok());
    EXPECT_FALSE(numbers.SetCount(5).Ok());
    EXPECT_THROW(Ask(numbers, &IArrayStore::Delete, 4, BytesOf(scratch_)), Error);
    EXPECT_THAT(Items(numbers), ElementsAre(1, 9, 2, 3));

    EXPECT_TRUE(Ask(numbers, &IArrayStore::Delete, 0, BytesOf(scratch_)));
    EXPECT_THAT(Items(numbers), ElementsAre(9, 2, 3));
    Check(numbers.Resize(1));
    EXPECT_TRUE(Ask(numbers, &IArrayStore::Delete, 77, BytesOf(scratch_)));
    EXPECT_FALSE(Ask(numbers, &IArrayStore::Delete, 0, BytesOf(scratch_)));
}

TEST_F(Arrays, AssignCopiesAllOrNothing)
{
    Numbers numbers({1, 2}, 3);
    Numbers tooLong({1, 2, 3, 4});
    Numbers fitting({7, 8, 9});
    // Empty, so it is the item size that is refused and not the number of items.
    TSimpleArrayClass wider(8, 3, 1, "", 999);
    EXPECT_EQ(numbers.Assign(wider).Message(), "Array Elemement Sizes are different 4 vs 8");
    EXPECT_FALSE(numbers.Assign(tooLong).Ok());
    Check(numbers.Assign(numbers));
    EXPECT_THAT(Items(numbers), ElementsAre(1, 2));
    Check(numbers.Assign(fitting));
    EXPECT_THAT(Items(numbers), ElementsAre(7, 8, 9));
}

TEST_F(Arrays, SortsAndFinds)
{
    Numbers numbers({5, 30, 9, 100, 7, 2});
    const auto find = [&](FindMode mode, const char* key) {
        return Ask(numbers, &IArrayStore::Find, mode, 0, key, BytesOf(scratch_));
    };
    // Sorts positions 1 to 4 by text, so 30, 9, 100, 7 become 9, 7, 30, 100; the 5 and the 2
    // outside stay.
    Ask(numbers, &IArrayStore::ShellSortOwn, 0, SortMode::Descending, 1, 4);
    EXPECT_THAT(Items(numbers), ElementsAre(5, 9, 7, 30, 100, 2));
    EXPECT_EQ(find(FindMode::Linear, "2"), 5);
    Ask(numbers, &IArrayStore::SortOwn, 0, SortMode::Custom);
    EXPECT_THAT(Items(numbers), ElementsAre(2, 5, 7, 9, 30, 100));

    // A binary search by key needs the order of the keys, where 100 comes before 2; the order by
    // size just made would mislead it.
    Ask(numbers, &IArrayStore::SortOwn, 0, SortMode::Ascending);
    EXPECT_THAT(Items(numbers), ElementsAre(100, 2, 30, 5, 7, 9));
    EXPECT_EQ(find(FindMode::Binary, "100"), 0);
    EXPECT_EQ(find(FindMode::Binary, "9"), 5);
    EXPECT_EQ(find(FindMode::Binary, "6"), -1);
    Check(numbers.SetRange(1, 4));
    EXPECT_EQ(find(FindMode::Binary, "9"), -1);

    // Not sorted: halving alone would go right from 1 or 5 and miss the 9 at the start.
    Numbers few({9, 1, 5, 3});
    EXPECT_EQ(Ask(few, &IArrayStore::Find, FindMode::Binary, 0, "9", BytesOf(scratch_)), 0);
}

TEST_F(Arrays, RemovesDuplicatesByTheComparersKey)
{
    ByText comparer;
    TSimpleArrayClass plain(4, 10, 1, "", 999);
    EXPECT_EQ(Ask(plain, &IArraySorting::RemoveDuplicates, comparer, 3), 0);
    EXPECT_THAT(messages_.Take(), ElementsAre(EndsWith("Siralama basladi 3 0"), EndsWith("Siralama Bitti 3 0")));
    for (const int number : {4, 2, 4, 4, 8, 2})
        AddItem(plain, number);
    EXPECT_EQ(Ask(plain, &IArraySorting::RemoveDuplicates, comparer, 3), 3);
    EXPECT_THAT(Items(plain), ElementsAre(2, 4, 8));
}

TEST_F(Arrays, TextFiles)
{
    Numbers numbers({3, 1});
    Check(numbers.SaveToText(0, file_));
    Check(numbers.LoadFromText(true, file_));
    EXPECT_THAT(Items(numbers), ElementsAre(3, 1, 3, 1));
    platform::WriteFile(file_, "3\n1\nbir\n5\n");
    EXPECT_THAT(numbers.LoadFromText(false, file_).Message(), testing::HasSubstr(file_));

    TSimpleArrayClass plain(4, 10, 1, "", 999);
    AddItem(plain, 1);
    // Without a reader of its own the class takes no item from the text, and that is no failure; a
    // missing file shows in Failed() and not in the Status.
    Check(plain.LoadFromText(false, file_));
    EXPECT_THAT(Items(plain), IsEmpty());
    EXPECT_FALSE(plain.Failed());
    Check(plain.LoadFromText(false, test::InSandbox("missing")));
    EXPECT_TRUE(plain.Failed());

    const FullDisk full(0);
    EXPECT_FALSE(numbers.SaveToText(0, file_).Ok());
}

} // namespace
} // namespace mv
