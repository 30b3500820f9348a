// A two-dimensional array in a file, of which only a few rectangular pages are in memory at a time.
// A routine that fails tells the user, leaves the error's number pending, and gives null or false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace mv {

enum class PagedArrayError : std::uint16_t {
    None = 0,
    RowIndex = 1,
    ColumnIndex = 2,
    ElementSize = 3,
    Limits = 4,
    PageSize = 5,
    IndexSize = 6,
    NoMemory = 7,
    CannotOpen = 8,
    CannotWrite = 9,
    CannotClose = 10,
    NotFound = 11,
    CannotRead = 12,
    NoRamPages = 13,
    FileFormat = 17
};

// The most rows, columns or bytes of an element that the file's 16-bit fields hold.
inline constexpr std::int32_t kPagedArrayLimit = 65535;

struct PageShape {
    std::int32_t RowsPerPage;
    std::int32_t ColsPerPage;
    std::int32_t PageRows;
    std::int32_t PageCols;
};

class TPagedArray;

// An array that is dropped without PagedArrayDispose takes its file with it.
struct ErasePagedArray {
    void operator()(TPagedArray* array) const;
};
using PagedArrayPtr = std::unique_ptr<TPagedArray, ErasePagedArray>;

PagedArrayPtr PagedArrayCreate(const PageShape& shape, std::int32_t elemSize, std::string_view fileName,
                               std::int32_t ramBudget);
// Chooses pages of which at least two fit into the budget.
PagedArrayPtr PagedArrayCreateAuto(std::int32_t rows, std::int32_t cols, std::int32_t elemSize,
                                   std::string_view fileName, std::int32_t ramBudget);

// An element that was never written is all zeros.
[[nodiscard]] bool PagedArrayGet(TPagedArray& array, std::int32_t row, std::int32_t col,
                                 std::span<std::byte> elem);
[[nodiscard]] bool PagedArrayPut(TPagedArray& array, std::int32_t row, std::int32_t col,
                                 std::span<const std::byte> elem);

[[nodiscard]] bool PagedArrayFlush(TPagedArray& array);
[[nodiscard]] bool PagedArrayClose(TPagedArray& array);
// Leaves `array` empty, whatever happens.
bool PagedArrayDispose(PagedArrayPtr& array, bool eraseFile);

// Takes the pending error, which all arrays share.
PagedArrayError PagedArrayGetLastError();
// Empty for a number that has no text.
std::string PagedArrayErrorText(PagedArrayError error);

} // namespace mv
