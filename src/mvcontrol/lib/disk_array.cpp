#include "mvcontrol/lib/disk_array.h"

#include "mvcontrol/lib/files.h"
#include "mvcontrol/resources/strings.h"

#include <algorithm>
#include <limits>

namespace mv {
namespace {

void CheckStorage(bool succeeded)
{
    if (!succeeded)
        throw Error(PagedArrayErrorText(PagedArrayGetLastError()));
}

} // namespace

TSimpleArrayClass::TSimpleArrayClass(std::int32_t elemSize, std::int32_t rows, std::int32_t cols,
                                     std::string_view fileName, std::int32_t ramBudget)
    : TBaseArrayClass(elemSize, fileName.empty() ? FileUtils::CreateTempFile() : std::string(fileName))
{
    for (; rows > kPagedArrayLimit && cols > 0 && cols <= kPagedArrayLimit; cols *= 2)
        rows -= rows / 2;
    for (const std::int32_t budget : {ramBudget, ramBudget / 2})
        if (!storage_) {
            storage_ = PagedArrayCreateAuto(rows, cols, elemSize, FileName(), budget);
            PagedArrayGetLastError();
        }
    failed_ = !storage_;
    cols_ = cols;
    capacity_ =
        failed_ ? 0 : std::min<std::int64_t>(std::int64_t{rows} * cols, std::numeric_limits<std::int32_t>::max());
}

Status TSimpleArrayClass::GetItem(std::int32_t index, ItemBuffer buffer) noexcept
{
    return Guard([&] {
        CheckIndex(index, count_);
        CheckStorage(PagedArrayGet(*storage_, index / cols_, index % cols_, buffer));
    });
}

Status TSimpleArrayClass::PutItem(std::int32_t index, ItemView item) noexcept
{
    return Guard([&] {
        CheckIndex(index, capacity_);
        CheckStorage(PagedArrayPut(*storage_, index / cols_, index % cols_, item));
        count_ = std::max(count_, index + 1);
    });
}

Status TSimpleArrayClass::Add(ItemView item) noexcept
{
    return Guard([&] { Check(PutItem(count_, item)); });
}

Status TSimpleArrayClass::Resize(std::int32_t count) noexcept
{
    return Guard([&] {
        CheckIndex(count, capacity_ + 1);
        count_ = count;
    });
}

Status TSimpleArrayClass::GetKey(std::int32_t, ItemView, ShortText& key) noexcept
{
    return Guard([&] { key = {}; });
}

Status TSimpleArrayClass::CompareItems(std::int32_t, ItemView, ItemView, bool& greater) noexcept
{
    return Guard([&] { greater = false; });
}

void TSimpleArrayClass::Move(std::int32_t from, std::int32_t to, ItemBuffer scratch)
{
    Check(GetItem(from, scratch));
    Check(PutItem(to, scratch));
}

Status TSimpleArrayClass::Delete(std::int32_t index, ItemBuffer scratch, bool& ok) noexcept
{
    return Guard([&] {
        if (count_ > 1) {
            CheckIndex(index, count_);
            for (std::int32_t i = index + 1; i < count_; ++i)
                Move(i, i - 1, scratch);
        }
        ok = count_ > 0;
        if (ok)
            --count_;
    });
}

Status TSimpleArrayClass::Insert(std::int32_t index, ItemView item) noexcept
{
    return Guard([&] {
        CheckIndex(index, std::int64_t{count_} + 1);
        // As long as the item, so that one of the wrong size fails before anything has moved.
        std::vector<std::byte> scratch(item.size());
        for (std::int32_t i = count_ - 1; i >= index; --i)
            Move(i, i + 1, scratch);
        Check(PutItem(index, item));
    });
}

bool TSimpleArrayClass::ReadItemFromText(std::istream& file, ItemBuffer)
{
    file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return false;
}

Status TSimpleArrayClass::LoadFromText(bool append, const ShortText& fileName) noexcept
{
    return Guard([&] {
        name_ = fileName;
        if (!append)
            Clear();
        std::fstream file = OpenTextFile(fileName.Utf8(), FileMode::Open);
        failed_ = !file.is_open();
        for (auto item = NewItem(); file.peek() != std::fstream::traits_type::eof();)
            if (ReadItemFromText(file, item))
                Check(Add(item));
        // A reader that finds no item where one should be leaves the stream failed short of its end, and the
        // items after it would be lost without a word.
        if (!failed_ && (file.bad() || (file.fail() && !file.eof())))
            throw Error(strings::kArrayTextUnread(fileName));
    });
}

Status TSimpleArrayClass::SaveToText(std::int32_t mode, const ShortText& fileName) noexcept
{
    return Guard([&] {
        std::fstream file = OpenTextFileW(fileName.Wide(), FileMode::New);
        failed_ = !file.is_open();
        if (failed_)
            return;
        WriteTextHeader(mode, file);
        auto item = NewItem();
        for (std::int32_t i = 0; i < count_; ++i) {
            Check(GetItem(i, item));
            WriteItemToText(file, item);
        }
        file.close();
        if (!file)
            throw Error(strings::kArrayTextUnwritten(fileName));
    });
}

} // namespace mv
