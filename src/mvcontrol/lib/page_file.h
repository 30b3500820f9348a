// The file of a paged array: a header, the position of each page, and the pages as they were first written.
#pragma once

#include "mvcontrol/lib/paged_array.h"
#include "sdk/short_string.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <vector>

namespace mv {

struct [[gnu::packed]] PageFileHeader {
    std::uint16_t RowsPerPage;
    std::uint16_t ColsPerPage;
    std::uint16_t PageRows;
    std::uint16_t PageCols;
    std::uint16_t ElemSize;
    std::uint16_t PageBytes;
    std::uint16_t TotalPages;
    std::int32_t DataEnd;
    ShortString<6> Id;
};
static_assert(sizeof(PageFileHeader) == 25 && offsetof(PageFileHeader, DataEnd) == 14);
static_assert(std::endian::native == std::endian::little);

// How a failure travels up to the routine that reports it.
struct PagedArrayFailure {
    PagedArrayError error;
};

inline void Require(bool condition, PagedArrayError error)
{
    if (!condition) [[unlikely]]
        throw PagedArrayFailure{error};
}

class PageFile {
public:
    // Creates the file, or empties it.
    PageFile(std::string_view name, const PageFileHeader& header);

    const PageFileHeader& Header() const { return header_; }
    bool IsOpen() const { return stream_.is_open(); }

    void ReadPage(std::size_t page, std::span<std::byte> data);
    void WritePage(std::size_t page, std::span<const std::byte> data);
    void WriteHeader();
    void Close();
    void Erase() noexcept;

private:
    void WriteAt(std::int32_t position, std::span<const std::byte> bytes);

    std::filesystem::path path_;
    PageFileHeader header_;
    std::vector<std::int32_t> index_; // 0 for a page that was never written
    std::fstream stream_;
};

} // namespace mv
