/*
 * Sorts opaque records of one fixed size. Sort drives the whole run itself: fillItems hands the
 * records in through Add, a stable sort puts them in order, and collectSorted takes copies out
 * through GetNext until Eof. Each run clears what the last one left, so a sorter can be used
 * again.
 */
#include "host/services/services.h"

#include <algorithm>

namespace mv::host {

namespace {

// Nothing is caught here: the only failure is lack of memory, and a list that is silently short would be worse.
class Sorter final : public Implements<IMorvatSorter> {
    void Add(const void* item) noexcept override
    {
        const auto* const first = static_cast<const std::byte*>(item);
        // Offsets are kept, not pointers, because bytes_ may move as it grows. With 12-byte
        // records the third one is at 24.
        offsets_.push_back(bytes_.size());
        bytes_.insert(bytes_.end(), first, first + size_);
    }
    void GetNext(void* item) noexcept override
    {
        if (!Eof())
            std::copy_n(bytes_.data() + offsets_[next_++], size_, static_cast<std::byte*>(item));
    }
    bool Eof() noexcept override { return next_ == offsets_.size(); }

    void Sort(std::int32_t elementSize, const std::function<void()>& fillItems,
              const std::function<void()>& collectSorted,
              const std::function<bool(const void*, const void*)>& isLess) noexcept override
    {
        size_ = std::max(elementSize, 0);
        bytes_.clear();
        offsets_.clear();
        next_ = 0;
        fillItems();
        // Only the offsets are moved; the projection turns each into an address for isLess.
        std::ranges::stable_sort(offsets_, std::cref(isLess), [&](std::size_t at) { return bytes_.data() + at; });
        collectSorted();
    }

    std::size_t size_ = 0;
    std::vector<std::byte> bytes_;
    std::vector<std::size_t> offsets_;
    std::size_t next_ = 0;
};

class SortService final : public Implements<IMorvatSortService> {
    void NewSorter(Ref<IMorvatSorter>& sorter) noexcept override
    {
        sorter = OrElse(Ref<Sorter>(), [] { return MakeRef<Sorter>(); });
    }
};

} // namespace

Ref<IMorvatSortService> NewSortService()
{
    return MakeRef<SortService>();
}

} // namespace mv::host
