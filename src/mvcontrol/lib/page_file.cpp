#include "mvcontrol/lib/page_file.h"

#include "platform/paths.h"

#include <algorithm>

namespace mv {

PageFile::PageFile(std::string_view name, const PageFileHeader& header)
    : path_(platform::NativePath(name)), header_(header), index_(header.TotalPages)
{
    header_.DataEnd = static_cast<std::int32_t>(sizeof header_ + std::span(index_).size_bytes());
    header_.Id = "124570";
    // Unbuffered, so that a full disk shows at the write that meets it.
    stream_.rdbuf()->pubsetbuf(nullptr, 0);
    stream_.open(path_, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    Require(IsOpen(), PagedArrayError::CannotOpen);
}

void PageFile::ReadPage(std::size_t page, std::span<std::byte> data)
{
    if (index_[page] == 0) {
        std::ranges::fill(data, std::byte());
        return;
    }
    stream_.clear();
    stream_.seekg(index_[page]).read(reinterpret_cast<char*>(data.data()), std::ssize(data));
    Require(stream_.good(), PagedArrayError::CannotRead);
}

void PageFile::WritePage(std::size_t page, std::span<const std::byte> data)
{
    if (index_[page] != 0)
        return WriteAt(index_[page], data);
    WriteAt(header_.DataEnd, data);
    index_[page] = header_.DataEnd;
    header_.DataEnd += header_.PageBytes;
}

void PageFile::WriteHeader()
{
    WriteAt(0, std::as_bytes(std::span(&header_, 1)));
    WriteAt(sizeof header_, std::as_bytes(std::span(index_)));
}

void PageFile::WriteAt(std::int32_t position, std::span<const std::byte> bytes)
{
    stream_.clear();
    stream_.seekp(position).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    Require(stream_.good(), PagedArrayError::CannotWrite);
}

void PageFile::Close()
{
    Require(stream_.rdbuf()->close() != nullptr, PagedArrayError::CannotClose);
}

void PageFile::Erase() noexcept
{
    stream_.close();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace mv
