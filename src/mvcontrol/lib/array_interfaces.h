// A list of records of one size. An item is passed as its bytes, exactly as many as that size.
#pragma once

#include "sdk/ref.h"
#include "sdk/short_string.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace mv {

using ItemView = std::span<const std::byte>;
using ItemBuffer = std::span<std::byte>;

// Keys are compared byte by byte.
enum class SortMode : std::int32_t { Ascending, Descending, Custom };
// A binary search needs items in ascending order of the key.
enum class FindMode : std::int32_t { Binary, Linear };

struct IArrayItemComparer : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B2F2"};

    virtual Status GetKey(std::int32_t keyKind, ItemView item, ShortText& key) noexcept = 0;
    virtual Status Compare(std::int32_t keyKind, ItemView a, ItemView b, bool& greater) noexcept = 0;
};

// An index outside the items, or outside the capacity, is a failure that changes nothing.
struct IArrayStore : IUnknown {
    static constexpr Guid kId{"2D149485-1FD3-4E93-B357-ECE355F5BDED"};

    virtual Status GetCount(std::int32_t& count) noexcept = 0;
    virtual Status SetCount(std::int32_t count) noexcept = 0;
    virtual Status GetElemSize(std::int32_t& size) noexcept = 0;
    virtual Status SetElemSize(std::int32_t size) noexcept = 0;
    virtual Status GetName(ShortText& name) noexcept = 0;
    virtual Status SetName(const ShortText& name) noexcept = 0;
    virtual Status GetItem(std::int32_t index, ItemBuffer buffer) noexcept = 0;
    // An index past the last item makes the list longer.
    virtual Status PutItem(std::int32_t index, ItemView item) noexcept = 0;
    virtual Status Add(ItemView item) noexcept = 0;
    virtual Status GetKey(std::int32_t keyKind, ItemView item, ShortText& key) noexcept = 0;
    virtual Status CompareItems(std::int32_t keyKind, ItemView a, ItemView b, bool& greater) noexcept = 0;
    virtual Status SortOwn(std::int32_t keyKind, SortMode mode, bool& ok) noexcept = 0;
    virtual Status ShellSortOwn(std::int32_t keyKind, SortMode mode, std::int32_t lo, std::int32_t hi,
                                bool& ok) noexcept = 0;
    // Not ok for an empty list. The only item of a list is deleted whatever the index.
    virtual Status Delete(std::int32_t index, ItemBuffer scratch, bool& ok) noexcept = 0;
    virtual Status Insert(std::int32_t index, ItemView item) noexcept = 0;
    // Searches the range; -1 when the key is not there. `buffer` keeps the last item read.
    virtual Status Find(FindMode mode, std::int32_t keyKind, const ShortText& key, ItemBuffer buffer,
                        std::int32_t& index) noexcept = 0;
    // `hi` 0 stands for the last item.
    virtual Status SetRange(std::int32_t lo, std::int32_t hi) noexcept = 0;
    virtual Status Resize(std::int32_t count) noexcept = 0;
    virtual Status Assign(IArrayStore& source) noexcept = 0;
};

struct IArrayTextIO : IUnknown {
    static constexpr Guid kId{"9CD195F4-83A1-4537-9716-88B92895D053"};

    virtual Status LoadFromText(bool append, const ShortText& fileName) noexcept = 0;
    virtual Status SaveToText(std::int32_t mode, const ShortText& fileName) noexcept = 0;
};

struct IArraySorting : IUnknown {
    static constexpr Guid kId{"E762AEC0-F03E-42EB-8D79-CC883748F14E"};

    // Tells the user when it begins and when it ends.
    virtual Status Sort(IArrayItemComparer& comparer, std::int32_t keyKind, SortMode mode, bool& ok) noexcept = 0;
    virtual Status ShellSortWith(IArrayItemComparer& comparer, std::int32_t keyKind, SortMode mode,
                                 std::int32_t lo, std::int32_t hi, bool& ok) noexcept = 0;
    // Sorts, and keeps one item of each of the comparer's keys.
    virtual Status RemoveDuplicates(IArrayItemComparer& comparer, std::int32_t keyKind,
                                    std::int32_t& newCount) noexcept = 0;
};

template <class Record> Record ItemAt(IArrayStore& array, std::int32_t index)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    Record record{};
    Check(array.GetItem(index, std::as_writable_bytes(std::span(&record, 1))));
    return record;
}

template <class Record> void AddItem(IArrayStore& array, const Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    Check(array.Add(std::as_bytes(std::span(&record, 1))));
}

} // namespace mv
