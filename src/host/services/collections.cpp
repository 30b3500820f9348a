// The two lists that modules keep objects in: selection sets of handles, and collections of records.
#include "host/drawing/names.h"
#include "host/services/services.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

namespace mv::host {

namespace {

class SelectionSet final : public Implements<IMorvatSelectionSet> {
public:
    explicit SelectionSet(Workspace& workspace) : host_(workspace) {}

private:
    // Most sets stay this small, and are searched faster than a table is built.
    static constexpr std::size_t kShort = 16;

    Status Count(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = static_cast<std::int32_t>(handles_.size()); });
    }
    Status IndexOf(Handle handle, std::int32_t& index) noexcept override
    {
        return Guard([&] { index = handles_.size() <= kShort ? Search(handle) : LookUp(handle); });
    }
    Status Add(const ShortString<10>&, const ShortString<16>&, Handle handle, std::int32_t) noexcept override
    {
        return Guard([&] {
            if (!host_.drawing.Has(handle))
                throw Error(fmt::format("Çizimde {} numaralı obje yok.", handle));
            handles_.reserve(kShort);
            handles_.push_back(handle);
        });
    }
    // Nothing is held back until then.
    Status Finish() noexcept override
    {
        return Guard([] {});
    }
    Status Clear() noexcept override
    {
        return Guard([&] {
            handles_.clear();
            DropTable();
        });
    }
    Status Sort(SelectionOrder order, std::int32_t, std::int32_t, std::int32_t& unused) noexcept override
    {
        return Guard([&] {
            if (order != SelectionOrder::ByName)
                throw Error("Bilinmeyen sıralama ölçütü.");
            SortByName();
            unused = 0;
        });
    }
    Status Item(std::int32_t index, TObjectRec& rec, PPlinetype* geometry, Handle& handle) noexcept override
    {
        return Guard([&] {
            handle = At(handles_, index);
            host_.Read(handle, rec, geometry);
        });
    }

    std::int32_t Search(Handle handle) const
    {
        const auto found = std::ranges::find(handles_, handle);
        return found == handles_.end() ? -1 : static_cast<std::int32_t>(found - handles_.begin());
    }

    std::int32_t LookUp(Handle handle)
    {
        if (tabled_ == 0)
            indexes_.reserve(handles_.size());
        for (; tabled_ < std::ssize(handles_); ++tabled_)
            indexes_.try_emplace(handles_[tabled_], tabled_);
        const auto found = indexes_.find(handle);
        return found == indexes_.end() ? -1 : found->second;
    }

    void DropTable()
    {
        indexes_ = decltype(indexes_)();
        tabled_ = 0;
    }

    void SortByName()
    {
        struct Keyed {
            std::pair<std::string, std::uint8_t> key;
            Handle handle;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(handles_.size());
        for (const Handle handle : handles_) {
            const Object& object = host_.drawing[handle];
            keyed.push_back(
                {{AsciiUpper(ToRecord<ObjectName::kCapacity>(object.name).Bytes()), object.layer}, handle});
        }
        std::ranges::stable_sort(keyed, {}, &Keyed::key);
        std::ranges::transform(keyed, handles_.begin(), &Keyed::handle);
        DropTable();
    }

    Workspace& host_;
    std::vector<Handle> handles_;
    std::unordered_map<Handle, std::int32_t> indexes_; // of the first tabled_ handles
    std::int32_t tabled_ = 0;
};

class Collection final : public Implements<IPolylineCollection> {
public:
    explicit Collection(Workspace& workspace) : host_(workspace) {}

private:
    struct Entry {
        TObjectRec rec;
        Handle handle;
        SharedShape shape;
    };

    Status Add(TObjectRec rec, Handle handle, PPlinetype* geometry, std::int32_t) noexcept override
    {
        return Guard([&] { entries_.push_back({rec, handle, ShapeOf(geometry)}); });
    }
    Status GetItem(std::int32_t index, TObjectRec& rec, Handle& handle, Ref<PPlinetype>& geometry,
                   std::int32_t) noexcept override
    {
        return Guard([&] {
            const Entry& entry = At(entries_, index);
            if (!geometry)
                geometry = host_.geolib.NewPolyline();
            Fill(geometry.Get(), entry.shape);
            rec = entry.rec;
            handle = entry.handle;
        });
    }
    Status Clear() noexcept override
    {
        return Guard([&] { entries_.clear(); });
    }
    Status GetCount(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = static_cast<std::int32_t>(entries_.size()); });
    }

    Workspace& host_;
    std::vector<Entry> entries_;
};

} // namespace

Ref<IMorvatSelectionSet> NewSelectionSet(Workspace& workspace)
{
    return MakeRef<SelectionSet>(workspace);
}

std::vector<Handle> HandlesOf(IMorvatSelectionSet& set)
{
    std::vector<Handle> handles(Ask(set, &IMorvatSelectionSet::Count));
    TObjectRec rec;
    for (std::int32_t index = 0; index < std::ssize(handles); ++index)
        Check(set.Item(index, rec, nullptr, handles[index]));
    return handles;
}

Ref<IPolylineCollection> NewCollection(Workspace& workspace)
{
    return MakeRef<Collection>(workspace);
}

} // namespace mv::host
