// Owners as counted objects, for the callers of the owner service.
#pragma once

#include "mvcontrol/lib/interfaced_object.h"
#include "sdk/owners.h"

#include <mutex>
#include <vector>

namespace mv {

// Holds its own copy of a record and never changes it. GetRecord fills the caller's record, so
// editing that one leaves the owner as it was; a changed owner needs a new object.
class TMorvatMalik final : public Interfaced<IMorvatMalik> {
public:
    explicit TMorvatMalik(const TMalikRecord& record) : record_(record) {}

    void GetRecord(TMalikRecord& record) noexcept override { record = record_; }

private:
    TMalikRecord record_;
};

// A place in the list may be null, after SetCount has grown it or when a null reference was added.
class TMorvatMalikList final : public Interfaced<IMorvatMalikList> {
public:
    Ref<IMorvatMalik> Get(std::int32_t index) noexcept override;
    std::int32_t GetCapacity() noexcept override;
    std::int32_t GetCount() noexcept override;
    void Put(std::int32_t index, const Ref<IMorvatMalik>& owner) noexcept override;
    void SetCapacity(std::int32_t capacity) noexcept override;
    void SetCount(std::int32_t count) noexcept override;
    void Clear() noexcept override { SetCount(0); }
    void Delete(std::int32_t index) noexcept override;
    void Exchange(std::int32_t a, std::int32_t b) noexcept override;
    Ref<IMorvatMalik> First() noexcept override { return Get(0); }
    std::int32_t IndexOf(const Ref<IMorvatMalik>& owner) noexcept override;
    std::int32_t Add(const Ref<IMorvatMalik>& owner) noexcept override;
    void Insert(std::int32_t index, const Ref<IMorvatMalik>& owner) noexcept override;
    Ref<IMorvatMalik> Last() noexcept override;
    std::int32_t Remove(const Ref<IMorvatMalik>& owner) noexcept override;
    // Lets a caller keep several calls together, such as GetCount followed by Get. The thread that
    // holds the lock can still call the other methods, and each Lock needs its own Unlock.
    void Lock() noexcept override { mutex_.lock(); }
    void Unlock() noexcept override { mutex_.unlock(); }

private:
    // Takes no lock itself, so the caller must already hold mutex_.
    bool Has(std::int32_t index) const { return index >= 0 && index < std::ssize(owners_); }

    // Recursive, because Add, Insert, Last and Remove call other locking methods while they hold
    // it.
    std::recursive_mutex mutex_;
    std::vector<Ref<IMorvatMalik>> owners_;
};

using OwnerRecords = std::vector<TMalikRecord>;

// Without the list's empty places.
OwnerRecords RecordsOf(IMorvatMalikList& owners);
void ReplaceOwners(IMorvatMalikList& owners, const OwnerRecords& records);

} // namespace mv
