#pragma once

#include "mvcontrol/lib/pline.h"
#include "sdk/host.h"

#include <iterator>
#include <optional>

namespace mv {

// An object of the drawing, as the host describes it.
struct DrawingObject {
    Handle handle = kNoHandle;
    TObjectRec rec{};
    Pline shape;

    const ObjectName& Name() const { return rec.Name; }
    TDoubleRect Box() const { return rec.Extent; }
};

// A new selection set of the host, as a range of its objects.
class Selection {
public:
    Selection();

    IMorvatSelectionSet& operator*() const { return *set_; }
    IMorvatSelectionSet* operator->() const { return set_.Get(); }

    std::int32_t Count() const { return Ask(*set_, &IMorvatSelectionSet::Count); }
    std::optional<std::int32_t> IndexOf(Handle handle) const;
    // Refills `object`, so that a loop needs only one geometry object.
    void Read(std::int32_t index, DrawingObject& object) const;
    TObjectRec Record(std::int32_t index) const;

    void Add(const TObjectRec& rec, Handle handle);
    void Clear();
    // Brings equal names together.
    void SortByName();

    // Passes over items that name no object. The object that it stands on is overwritten by the next step.
    class Iterator {
    public:
        using value_type = DrawingObject;
        using difference_type = std::int32_t;

        explicit Iterator(const Selection& selection);
        const DrawingObject& operator*() const { return current_; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return index_ >= count_; }

    private:
        const Selection* selection_;
        std::int32_t count_;
        std::int32_t index_ = -1;
        DrawingObject current_;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Ref<IMorvatSelectionSet> set_;
};

} // namespace mv
