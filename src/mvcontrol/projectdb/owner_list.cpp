/*
 * Keeps an indexed list of counted owner objects behind a mutex, and converts between such lists
 * and plain records. An index out of range is ignored, or answered with null, instead of raising
 * an error. Methods that build on others lock again on the same thread, which the recursive mutex
 * permits.
 */
#include "mvcontrol/projectdb/owner_list.h"

#include <algorithm>

namespace mv {

Ref<IMorvatMalik> TMorvatMalikList::Get(std::int32_t index) noexcept
{
    const std::lock_guard lock(mutex_);
    return Has(index) ? owners_[index] : nullptr;
}

std::int32_t TMorvatMalikList::GetCapacity() noexcept
{
    const std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(owners_.capacity());
}

std::int32_t TMorvatMalikList::GetCount() noexcept
{
    const std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(owners_.size());
}

void TMorvatMalikList::Put(std::int32_t index, const Ref<IMorvatMalik>& owner) noexcept
{
    const std::lock_guard lock(mutex_);
    if (Has(index))
        owners_[index] = owner;
}

// Only ever grows the storage: reserve ignores a capacity below the present one, and the count
// stays the same.
void TMorvatMalikList::SetCapacity(std::int32_t capacity) noexcept
{
    const std::lock_guard lock(mutex_);
    if (capacity >= 0)
        owners_.reserve(capacity);
}

// Growing appends null places, which RecordsOf later skips; shrinking drops owners from the end.
void TMorvatMalikList::SetCount(std::int32_t count) noexcept
{
    const std::lock_guard lock(mutex_);
    if (count >= 0)
        owners_.resize(count);
}

void TMorvatMalikList::Delete(std::int32_t index) noexcept
{
    const std::lock_guard lock(mutex_);
    if (Has(index))
        owners_.erase(owners_.begin() + index);
}

void TMorvatMalikList::Exchange(std::int32_t a, std::int32_t b) noexcept
{
    const std::lock_guard lock(mutex_);
    if (Has(a) && Has(b))
        std::swap(owners_[a], owners_[b]);
}

// Compares the references and not the records, so an equal record in another object is not found.
std::int32_t TMorvatMalikList::IndexOf(const Ref<IMorvatMalik>& owner) noexcept
{
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(owners_, owner);
    return found == owners_.end() ? -1 : static_cast<std::int32_t>(found - owners_.begin());
}

std::int32_t TMorvatMalikList::Add(const Ref<IMorvatMalik>& owner) noexcept
{
    const std::lock_guard lock(mutex_);
    owners_.push_back(owner);
    return GetCount() - 1;
}

void TMorvatMalikList::Insert(std::int32_t index, const Ref<IMorvatMalik>& owner) noexcept
{
    const std::lock_guard lock(mutex_);
    // The index may equal the count, which appends: with 3 owners, 3 is accepted and 4 ignored.
    if (Has(index) || index == GetCount())
        owners_.insert(owners_.begin() + index, owner);
}

Ref<IMorvatMalik> TMorvatMalikList::Last() noexcept
{
    const std::lock_guard lock(mutex_);
    // On an empty list this asks for index -1 and so returns null.
    return Get(GetCount() - 1);
}

std::int32_t TMorvatMalikList::Remove(const Ref<IMorvatMalik>& owner) noexcept
{
    const std::lock_guard lock(mutex_);
    const std::int32_t index = IndexOf(owner);
    // When the owner is absent the index is -1, which Delete ignores and the caller receives.
    Delete(index);
    return index;
}

OwnerRecords RecordsOf(IMorvatMalikList& owners)
{
    OwnerRecords records;
    // The lock is taken for each call and not for the loop, so a caller that shares the list
    // should hold Lock around it.
    for (std::int32_t i = 0; i < owners.GetCount(); ++i)
        if (const Ref<IMorvatMalik> owner = owners.Get(i))
            owner->GetRecord(records.emplace_back());
    return records;
}

void ReplaceOwners(IMorvatMalikList& owners, const OwnerRecords& records)
{
    owners.Clear();
    for (const TMalikRecord& record : records)
        owners.Add(MakeRef<TMorvatMalik>(record));
}

} // namespace mv
