// The samples of one road segment: kept on disk, so that no segment is too long, and sorted by the host.
#pragma once

#include "mvcontrol/frame/sorter.h"
#include "mvcontrol/lib/disk_array.h"
#include "mvcontrol/lib/files.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/resources/strings.h"

#include <cstring>
#include <span>

namespace mv {

struct TProfileSample {
    double Z;
    double Distance; // in plan, from the start of the segment
};
static_assert(sizeof(TProfileSample) == 16);

// As a vertex of the profile.
constexpr TGeoPoint Plan(const TProfileSample& sample)
{
    return {sample.Z, sample.Distance};
}

template <class Item> class SampleArray {
public:
    SampleArray()
    {
        if (items_.Failed())
            throw Error(strings::kNoTempFile(items_.FileName()));
    }

    std::int32_t Count() const { return items_.Count(); }
    void Clear() { items_.Clear(); }
    void Add(const Item& item) { Check(items_.Add(std::as_bytes(std::span(&item, 1)))); }
    Item At(std::int32_t index)
    {
        Item item{};
        Check(items_.GetItem(index, std::as_writable_bytes(std::span(&item, 1))));
        return item;
    }

private:
    static constexpr std::int32_t kRows = 100'000;
    static constexpr std::int32_t kMemoryBudget = 60'000;

    TSimpleArrayClass items_{sizeof(Item), kRows, 1, FileUtils::CreateTempFile(), kMemoryBudget};
};

// Sorts an array by rising Position, and drops each item that stands where the one before it stands.
template <class Item> class SampleSorter : public TSorter {
protected:
    void SortInPlace(SampleArray<Item>& source)
    {
        source_ = &source;
        Sort(sizeof(Item));
    }

private:
    virtual double Position(const Item& item) const noexcept = 0;

    void FillItems() final
    {
        for (std::int32_t i = 0; i < source_->Count(); ++i) {
            const Item item = source_->At(i);
            Add(&item);
        }
    }

    void CollectSorted() final
    {
        source_->Clear();
        for (Item item{}, previous{}; !Eof(); previous = item) {
            GetNext(&item);
            if (source_->Count() == 0 || !PointsEqual(Plan(item), Plan(previous)))
                source_->Add(item);
        }
    }

    bool IsLess(const void* a, const void* b) const noexcept final
    {
        return Position(Load(a)) < Position(Load(b));
    }

    // The host does not promise to keep its copies aligned.
    static Item Load(const void* bytes) noexcept
    {
        Item item;
        std::memcpy(&item, bytes, sizeof item);
        return item;
    }

    SampleArray<Item>* source_ = nullptr;
};

class TSortCoor final : public SampleSorter<TProfileSample> {
public:
    void SetSource(SampleArray<TProfileSample>& samples) { SortInPlace(samples); }

private:
    double Position(const TProfileSample& sample) const noexcept override { return sample.Distance; }
};

// Along the segment a-b from west to east, or else from south to north, whichever way it was drawn. A label that
// follows two neighbours is thus never upside down.
class TSortGCoor final : public SampleSorter<TGeoPointZ> {
public:
    void SetSource(SampleArray<TGeoPointZ>& points, const TGeoPoint& a, const TGeoPoint& b)
    {
        const bool forward = std::pair(a.Y, a.X) < std::pair(b.Y, b.X);
        origin_ = forward ? a : b;
        end_ = forward ? b : a;
        SortInPlace(points);
    }

private:
    double Position(const TGeoPointZ& point) const noexcept override
    {
        return (point.X - origin_.X) * (end_.X - origin_.X) + (point.Y - origin_.Y) * (end_.Y - origin_.Y);
    }

    TGeoPoint origin_{};
    TGeoPoint end_{};
};

} // namespace mv
