#include "mvcontrol/lib/paged_array.h"

#include "mvcontrol/lib/page_file.h"
#include "mvcontrol/resources/strings.h"
#include "platform/desktop.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace mv {

using enum PagedArrayError;

// The pages that are in memory. When all slots are busy, the one that was used least recently makes room.
class TPagedArray {
public:
    TPagedArray(const PageFileHeader& header, std::size_t ramPages, std::string_view fileName)
        : slots_(ramPages, {.data = std::vector<std::byte>(header.PageBytes)}), pageMap_(header.TotalPages),
          file_(fileName, header)
    {}

    PageFile& File() { return file_; }

    void Get(std::int32_t row, std::int32_t col, std::span<std::byte> elem)
    {
        Require(file_.IsOpen(), CannotRead);
        const auto [slot, bytes] = Access(row, col, elem.size());
        std::ranges::copy(bytes, elem.begin());
    }

    void Put(std::int32_t row, std::int32_t col, std::span<const std::byte> elem)
    {
        Require(file_.IsOpen(), CannotWrite);
        const auto [slot, bytes] = Access(row, col, elem.size());
        std::ranges::copy(elem, bytes.begin());
        slot.dirty = true;
    }

    void Flush()
    {
        for (Slot& slot : slots_)
            WriteBack(slot);
        file_.WriteHeader();
    }

private:
    struct Slot {
        std::optional<std::size_t> page;
        std::uint64_t stamp = 0; // of the last access; wide enough never to wrap, and 0 while the slot is free
        bool dirty = false;
        std::vector<std::byte> data;
    };

    // Both the pages and the elements within a page lie column by column.
    std::pair<Slot&, std::span<std::byte>> Access(std::int32_t row, std::int32_t col, std::size_t size)
    {
        const PageFileHeader& header = file_.Header();
        Require(row >= 0 && row < header.RowsPerPage * header.PageRows, RowIndex);
        Require(col >= 0 && col < header.ColsPerPage * header.PageCols, ColumnIndex);
        Require(size == header.ElemSize, ElementSize);
        const std::size_t page = row / header.RowsPerPage + header.PageRows * (col / header.ColsPerPage);
        const std::size_t place = row % header.RowsPerPage + header.RowsPerPage * (col % header.ColsPerPage);

        Slot& slot = pageMap_[page] ? *pageMap_[page] : Load(page);
        slot.stamp = ++accessCounter_;
        return {slot, std::span(slot.data).subspan(place * size, size)};
    }

    Slot& Load(std::size_t page)
    {
        Slot& slot = *std::ranges::min_element(slots_, {}, &Slot::stamp);
        WriteBack(slot);
        if (const auto evicted = std::exchange(slot.page, std::nullopt))
            pageMap_[*evicted] = nullptr;
        slot.stamp = 0;
        file_.ReadPage(page, slot.data);
        slot.page = page;
        pageMap_[page] = &slot;
        return slot;
    }

    void WriteBack(Slot& slot)
    {
        if (slot.dirty)
            file_.WritePage(*slot.page, slot.data);
        slot.dirty = false;
    }

    std::vector<Slot> slots_;
    std::vector<Slot*> pageMap_;
    std::uint64_t accessCounter_ = 0;
    PageFile file_;
};

namespace {

// What a slot may take, and what it is charged beside its page.
constexpr std::int64_t kLargestBlock = 65519;
constexpr std::int64_t kSlotHeader = 6;
constexpr std::int64_t kSlotOverhead = 10;

PagedArrayError lastError = None;

void Report(PagedArrayError error)
{
    lastError = error;
    if (const std::string text = PagedArrayErrorText(error); !text.empty()) {
        platform::Beep();
        platform::ShowMessage(text);
    }
}

template <class Operation> bool Succeeds(Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (const PagedArrayFailure& failure) {
        Report(failure.error);
    } catch (const std::bad_alloc&) {
        Report(NoMemory);
    }
    return false;
}

bool IsSize(std::int64_t count, std::int64_t times = 1)
{
    return count >= 1 && times >= 1 && count * times <= kPagedArrayLimit;
}

bool IsAddressable(const PageShape& shape)
{
    return IsSize(shape.RowsPerPage, shape.PageRows) && IsSize(shape.ColsPerPage, shape.PageCols);
}

std::int64_t PageBytes(const PageShape& shape, std::int64_t elemSize)
{
    return elemSize * shape.RowsPerPage * shape.ColsPerPage;
}

PageFileHeader CheckedHeader(const PageShape& shape, std::int32_t elemSize)
{
    Require(IsSize(elemSize), ElementSize);
    Require(IsAddressable(shape), Limits);
    const std::int64_t pageBytes = PageBytes(shape, elemSize);
    const std::int64_t totalPages = std::int64_t{shape.PageRows} * shape.PageCols;
    Require(pageBytes + kSlotHeader <= kLargestBlock, PageSize);
    Require(totalPages * std::int64_t{sizeof(std::int32_t)} <= kLargestBlock, IndexSize);
    const auto narrow = [](std::int64_t size) { return static_cast<std::uint16_t>(size); };
    return {narrow(shape.RowsPerPage), narrow(shape.ColsPerPage), narrow(shape.PageRows), narrow(shape.PageCols),
            narrow(elemSize),          narrow(pageBytes),         narrow(totalPages)};
}

std::int64_t DivideUp(std::int64_t count, std::int64_t by)
{
    return (count + by - 1) / by;
}

// Cuts the array into bands of rows or of columns, whichever leaves fewer elements to spare.
PageShape Bands(std::int32_t rows, std::int32_t cols, std::int32_t count, std::int64_t elemSize,
                std::int64_t limit)
{
    const auto rowsEach = static_cast<std::int32_t>(DivideUp(rows, count));
    const auto colsEach = static_cast<std::int32_t>(DivideUp(cols, count));
    const std::int64_t spareInRows = std::int64_t{rowsEach * count - rows} * cols;
    const std::int64_t spareInCols = std::int64_t{colsEach * count - cols} * rows;
    if (spareInRows <= spareInCols || rowsEach * elemSize > limit)
        return {rowsEach, cols, count, 1};
    return {rows, colsEach, 1, count};
}

PageShape AutomaticShape(std::int32_t rows, std::int32_t cols, std::int32_t elemSize, std::int32_t ramBudget)
{
    Require(IsSize(rows) && IsSize(cols), Limits);
    Require(IsSize(elemSize), ElementSize);
    const std::int64_t limit = std::min<std::int64_t>(kLargestBlock, ramBudget / 2);
    Require(limit > 0, NoRamPages);
    const std::int64_t fewest = DivideUp(PageBytes({rows, cols}, elemSize), limit);
    for (std::int64_t count = fewest; count <= std::max(rows, cols); ++count) {
        const PageShape shape = Bands(rows, cols, static_cast<std::int32_t>(count), elemSize, limit);
        if (PageBytes(shape, elemSize) + kSlotHeader <= limit && IsAddressable(shape))
            return shape;
    }
    throw PagedArrayFailure{PageSize};
}

} // namespace

void ErasePagedArray::operator()(TPagedArray* array) const
{
    const std::unique_ptr<TPagedArray> owned(array);
    owned->File().Erase();
}

PagedArrayPtr PagedArrayCreate(const PageShape& shape, std::int32_t elemSize, std::string_view fileName,
                               std::int32_t ramBudget)
{
    PagedArrayPtr array;
    const bool created = Succeeds([&] {
        const PageFileHeader header = CheckedHeader(shape, elemSize);
        const std::int64_t affordable = ramBudget / (header.PageBytes + kSlotOverhead);
        Require(affordable >= 1, NoRamPages);
        array.reset(new TPagedArray(header, std::min(affordable, std::int64_t{header.TotalPages}), fileName));
        array->File().WriteHeader();
    });
    return created ? std::move(array) : nullptr;
}

PagedArrayPtr PagedArrayCreateAuto(std::int32_t rows, std::int32_t cols, std::int32_t elemSize,
                                   std::string_view fileName, std::int32_t ramBudget)
{
    PageShape shape{};
    if (!Succeeds([&] { shape = AutomaticShape(rows, cols, elemSize, ramBudget); }))
        return nullptr;
    return PagedArrayCreate(shape, elemSize, fileName, ramBudget);
}

bool PagedArrayGet(TPagedArray& array, std::int32_t row, std::int32_t col, std::span<std::byte> elem)
{
    return Succeeds([&] { array.Get(row, col, elem); });
}

bool PagedArrayPut(TPagedArray& array, std::int32_t row, std::int32_t col, std::span<const std::byte> elem)
{
    return Succeeds([&] { array.Put(row, col, elem); });
}

bool PagedArrayFlush(TPagedArray& array)
{
    return Succeeds([&] { array.Flush(); });
}

bool PagedArrayClose(TPagedArray& array)
{
    return !array.File().IsOpen() || (PagedArrayFlush(array) && Succeeds([&] { array.File().Close(); }));
}

bool PagedArrayDispose(PagedArrayPtr& array, bool eraseFile)
{
    if (eraseFile)
        array.reset();
    const std::unique_ptr<TPagedArray> kept(array.release());
    return !kept || PagedArrayClose(*kept);
}

PagedArrayError PagedArrayGetLastError()
{
    return std::exchange(lastError, None);
}

std::string PagedArrayErrorText(PagedArrayError error)
{
    for (const auto& [number, text] : strings::kPagedArrayErrors)
        if (number == static_cast<int>(error))
            return strings::kPagedArrayWarning(number, text());
    return {};
}

} // namespace mv
