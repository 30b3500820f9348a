// The owner records service, which the module implements. Plain calls.
#pragma once

#include "sdk/module.h"
#include "sdk/ref.h"
#include "sdk/short_string.h"
#include "sdk/utility.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace mv {

// An 80-bit float without the padding that long double has.
class [[gnu::packed]] Extended {
    // Fails the build wherever long double is not the x87 format with its 64-bit significand, for
    // instance where it has 53 or 113 bits. The two memcpy calls below rely on that format, whose
    // value fills the first ten bytes.
    static_assert(std::numeric_limits<long double>::digits == 64);

public:
    // The initialiser of bytes_ makes a default Extended ten zero bytes, which read back as 0.
    Extended() = default;
    // Takes the size from bytes_ and not from value: long double is 12 or 16 bytes long with its
    // padding, and copying all of it would run past the array. The constructor is implicit, so a
    // number can be assigned straight to a record's field.
    Extended(long double value) { std::memcpy(bytes_, &value, sizeof bytes_); }

    operator long double() const
    {
        // The copy fills just the ten bytes that carry the value; what remains of the variable is
        // padding and doesn't affect the result.
        long double value = 0;
        std::memcpy(&value, bytes_, sizeof bytes_);
        return value;
    }

private:
    // Bytes need no alignment, so two of these can lie back to back in a record: HISSEN at 1284,
    // HISSED at 1294, the next field at 1304.
    std::byte bytes_[10]{};
};

// A row of the table MALIK.
struct [[gnu::packed]] TMalikRecord {
    std::int32_t MALIKID;
    ShortText ADAPARSEL;
    ShortText ADI;
    ShortText SOYADI;
    ShortText BABAADI;
    ShortText CINSIYETI;
    Extended HISSEN;
    Extended HISSED;
    ShortText TCKIMLIK;
    ShortText VERGIDR;
    ShortText VERGINO;
    ShortText DOGYERI;
    // The fraction is the time of day: 36526.0 is 2000-01-01 at midnight, 36526.5 noon of that
    // day.
    double DOGTARIHI; // days since 1899-12-30
    ShortText ACIKLAMA;
    std::int32_t OBJECTID;
    std::int32_t ORGID;
    std::int32_t MALIKTIP;
    std::int32_t HISSETIP;
    std::int32_t KIMDEN;
    std::int32_t ISTIRAKID;
    double BAGIS;
    ShortText NEREDEN;
    double Weight; // not a column: in a merge, the area of the parcel that the owner comes from
    std::int32_t Reserved;
};
// Packing matters at the tail: Weight ends at 2888 and Reserved at 2892, which 8-byte alignment
// would round up to 2896. These checks stop the build when a changed field shifts the ones after
// it.
static_assert(sizeof(TMalikRecord) == 2892);
static_assert(offsetof(TMalikRecord, ADAPARSEL) == 4 && offsetof(TMalikRecord, ADI) == 260);
static_assert(offsetof(TMalikRecord, SOYADI) == 516 && offsetof(TMalikRecord, BABAADI) == 772);
static_assert(offsetof(TMalikRecord, CINSIYETI) == 1028 && offsetof(TMalikRecord, HISSEN) == 1284);
static_assert(offsetof(TMalikRecord, HISSED) == 1294 && offsetof(TMalikRecord, TCKIMLIK) == 1304);
static_assert(offsetof(TMalikRecord, VERGIDR) == 1560 && offsetof(TMalikRecord, VERGINO) == 1816);
static_assert(offsetof(TMalikRecord, DOGYERI) == 2072 && offsetof(TMalikRecord, DOGTARIHI) == 2328);
static_assert(offsetof(TMalikRecord, ACIKLAMA) == 2336 && offsetof(TMalikRecord, OBJECTID) == 2592);
static_assert(offsetof(TMalikRecord, ORGID) == 2596 && offsetof(TMalikRecord, MALIKTIP) == 2600);
static_assert(offsetof(TMalikRecord, HISSETIP) == 2604 && offsetof(TMalikRecord, KIMDEN) == 2608);
static_assert(offsetof(TMalikRecord, ISTIRAKID) == 2612 && offsetof(TMalikRecord, BAGIS) == 2616);
static_assert(offsetof(TMalikRecord, NEREDEN) == 2624 && offsetof(TMalikRecord, Weight) == 2880);

struct IMorvatMalik : IUnknown {
    static constexpr Guid kId{"C650D49B-8037-4DDF-89F6-8F585A540A22"};

    virtual void GetRecord(TMalikRecord& record) noexcept = 0;
};

// An index outside the list reads as null and changes nothing.
struct IMorvatMalikList : IUnknown {
    static constexpr Guid kId{"FF7C2DFE-EBB7-458A-919D-CA4D6A11FDFC"};

    // Separately built programs call these methods by their position in the virtual table, so
    // inserting or reordering one makes existing callers reach the wrong method.
    virtual Ref<IMorvatMalik> Get(std::int32_t index) noexcept = 0;
    virtual std::int32_t GetCapacity() noexcept = 0;
    virtual std::int32_t GetCount() noexcept = 0;
    // Without a result, a write to an index outside the list goes unnoticed; compare with GetCount
    // first where that matters.
    virtual void Put(std::int32_t index, const Ref<IMorvatMalik>& owner) noexcept = 0;
    virtual void SetCapacity(std::int32_t capacity) noexcept = 0;
    virtual void SetCount(std::int32_t count) noexcept = 0;
    virtual void Clear() noexcept = 0;
    virtual void Delete(std::int32_t index) noexcept = 0;
    virtual void Exchange(std::int32_t a, std::int32_t b) noexcept = 0;
    virtual Ref<IMorvatMalik> First() noexcept = 0;
    virtual std::int32_t IndexOf(const Ref<IMorvatMalik>& owner) noexcept = 0;
    virtual std::int32_t Add(const Ref<IMorvatMalik>& owner) noexcept = 0;
    virtual void Insert(std::int32_t index, const Ref<IMorvatMalik>& owner) noexcept = 0;
    virtual Ref<IMorvatMalik> Last() noexcept = 0;
    virtual std::int32_t Remove(const Ref<IMorvatMalik>& owner) noexcept = 0;
    // Nothing here releases the lock by itself, so the caller has to reach Unlock on every path,
    // early returns included.
    virtual void Lock() noexcept = 0;
    virtual void Unlock() noexcept = 0;
};

// A list of texts, as the land-registry utilities hand them out and SplitOwners takes them.
struct IRolvexStringList : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B250"};

    // The count comes through the parameter and the result is a status, unlike GetCount of the
    // owner list, so check the status before using the number.
    virtual Status Count(std::int32_t& count) noexcept = 0;
    virtual Status Item(std::int32_t index, WideString& text) noexcept = 0;
};

// A failure ends in a message or in a false or empty answer. An empty parcel key means every parcel.
struct IMorvatMalikUtils : IUnknown {
    static constexpr Guid kId{"A21B1EB0-29C2-4FD0-8BFB-D113B87C9AAC"};

    // Being noexcept, an implementation must catch its own exceptions: one that escapes ends the
    // whole process, the host included.
    virtual bool EditParcelOwners(std::int32_t tag, WindowHandle parent, const ShortText& parcelKey,
                                  const ShortText& objectId) noexcept = 0;
    virtual bool SearchOwner(TMalikRecord& record) noexcept = 0;
    virtual bool OpenDatabase() noexcept = 0;
    virtual void CloseDatabase() noexcept = 0;
    // Failure can show as an empty reference here and in the list getters below, so test the
    // result before calling through it.
    virtual Ref<IMorvatMalik> NewOwner(const TMalikRecord& record) noexcept = 0;
    virtual Ref<IMorvatMalikList> NewOwnerList() noexcept = 0;
    virtual Ref<IMorvatMalikList> GetOwnersOfObject(const ShortText& objectId, double weight) noexcept = 0;
    virtual Ref<IMorvatMalikList> GetOwnersOfParcel(const ShortText& parcelKey, double weight) noexcept = 0;
    // The areas of the source parcels are no argument: they travel in the Weight of each owner's
    // record.
    virtual bool MergeOwners(IMorvatMalikList* owners, const ShortText& newParcelKey, double area,
                             bool bySameOwner) noexcept = 0;
    virtual bool SplitOwners(IMorvatMalikList* owners, IRolvexStringList* parcels,
                             std::int32_t reserved) noexcept = 0;
    virtual ShortText ShowShareReport(const ShortText& parcelKey) noexcept = 0;
    // The answer is only success or failure; rows that a statement selects don't come back through
    // this call.
    virtual bool ExecuteSQL(WideView statement) noexcept = 0;
    virtual Ref<IMorvatReportList> CheckShares(const ShortText& parcelKey) noexcept = 0;
    virtual bool CopyOwners(IMorvatMalikList* owners, const ShortText& parcelKey) noexcept = 0;
    virtual bool OpenParcelOwners(const ShortText& parcelKey, const ShortText& objectId) noexcept = 0;
};

} // namespace mv
