#include "mvcontrol/frame/selection.h"

#include "mvcontrol/frame/host_access.h"

namespace mv {

static_assert(std::ranges::input_range<const Selection>);

Selection::Selection() : set_(Required(GetSelectionSet())) {}

std::optional<std::int32_t> Selection::IndexOf(Handle handle) const
{
    const std::int32_t index = Ask(*set_, &IMorvatSelectionSet::IndexOf, handle);
    return index < 0 ? std::nullopt : std::optional(index);
}

void Selection::Read(std::int32_t index, DrawingObject& object) const
{
    Check(set_->Item(index, object.rec, object.shape.Get(), object.handle));
}

TObjectRec Selection::Record(std::int32_t index) const
{
    TObjectRec rec;
    Ask(*set_, &IMorvatSelectionSet::Item, index, rec, nullptr);
    return rec;
}

void Selection::Add(const TObjectRec& rec, Handle handle)
{
    Check(set_->Add(rec.Code, rec.CodeExtra, handle, kDefault));
}

void Selection::Clear()
{
    Check(set_->Clear());
}

void Selection::SortByName()
{
    Ask(*set_, &IMorvatSelectionSet::Sort, SelectionOrder::ByName, kReserved, kReserved);
}

Selection::Iterator::Iterator(const Selection& selection) : selection_(&selection), count_(selection.Count())
{
    ++*this;
}

Selection::Iterator& Selection::Iterator::operator++()
{
    while (++index_ < count_) {
        selection_->Read(index_, current_);
        if (current_.handle != kNoHandle)
            break;
    }
    return *this;
}

} // namespace mv
