#pragma once

#include "mvcontrol/lib/array_interfaces.h"
#include "mvcontrol/lib/interfaced_object.h"

#include <functional>
#include <vector>

namespace mv {

// Searching, sorting and copying, for whatever storage a derived class brings.
class TBaseArrayClass : public Interfaced<IArrayStore, IArrayTextIO, IArraySorting> {
public:
    std::int32_t Count() const { return count_; }
    // The storage, or the text file last asked for, could not be opened.
    bool Failed() const { return failed_; }
    const std::string& FileName() const { return fileName_; }
    // The two items that a custom comparison is being asked about.
    std::int32_t CompareIndexA() const { return compareIndexA_; }
    std::int32_t CompareIndexB() const { return compareIndexB_; }

    Status GetCount(std::int32_t& count) noexcept override;
    Status SetCount(std::int32_t count) noexcept override;
    Status GetElemSize(std::int32_t& size) noexcept override;
    Status SetElemSize(std::int32_t size) noexcept override;
    Status GetName(ShortText& name) noexcept override;
    Status SetName(const ShortText& name) noexcept override;
    Status SortOwn(std::int32_t keyKind, SortMode mode, bool& ok) noexcept override;
    Status ShellSortOwn(std::int32_t keyKind, SortMode mode, std::int32_t lo, std::int32_t hi,
                        bool& ok) noexcept override;
    Status Find(FindMode mode, std::int32_t keyKind, const ShortText& key, ItemBuffer buffer,
                std::int32_t& index) noexcept override;
    Status SetRange(std::int32_t lo, std::int32_t hi) noexcept override;
    Status Assign(IArrayStore& source) noexcept override;

    Status Sort(IArrayItemComparer& comparer, std::int32_t keyKind, SortMode mode, bool& ok) noexcept override;
    Status ShellSortWith(IArrayItemComparer& comparer, std::int32_t keyKind, SortMode mode, std::int32_t lo,
                         std::int32_t hi, bool& ok) noexcept override;
    Status RemoveDuplicates(IArrayItemComparer& comparer, std::int32_t keyKind,
                            std::int32_t& newCount) noexcept override;

protected:
    TBaseArrayClass(std::int32_t elemSize, std::string fileName)
        : elemSize_(elemSize), fileName_(std::move(fileName))
    {}

    std::vector<std::byte> NewItem() const { return std::vector<std::byte>(elemSize_); }
    // Throws unless 0 <= index < end.
    static void CheckIndex(std::int64_t index, std::int64_t end);

    std::int32_t count_ = 0;
    ShortText name_;
    bool failed_ = false;

private:
    using KeyOf = std::function<ShortText(ItemView item)>;
    using IsGreater = std::function<bool(ItemView a, ItemView b)>;

    static IsGreater Order(SortMode mode, const KeyOf& keyOf, const IsGreater& custom);
    void ShellSort(const IsGreater& isGreater, std::int32_t lo, std::int32_t hi);
    bool SwapIfGreater(const IsGreater& isGreater, std::int32_t a, std::int32_t b, ItemBuffer first,
                       ItemBuffer second);

    std::int32_t elemSize_;
    std::string fileName_;
    std::int32_t rangeLo_ = 0;
    std::int32_t rangeHi_ = 0;
    std::int32_t compareIndexA_ = 0;
    std::int32_t compareIndexB_ = 0;
};

} // namespace mv
