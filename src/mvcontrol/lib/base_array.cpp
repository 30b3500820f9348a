#include "mvcontrol/lib/base_array.h"

#include "mvcontrol/resources/strings.h"
#include "platform/desktop.h"

#include <numeric>
#include <optional>

namespace mv {
namespace {

constexpr std::int32_t kFewestForBinarySearch = 5;
constexpr std::int32_t kNotFound = -1;

} // namespace

void TBaseArrayClass::CheckIndex(std::int64_t index, std::int64_t end)
{
    if (index < 0 || index >= end)
        throw Error(strings::kArrayIndex(index));
}

Status TBaseArrayClass::GetCount(std::int32_t& count) noexcept
{
    return Guard([&] { count = count_; });
}

Status TBaseArrayClass::SetCount(std::int32_t count) noexcept
{
    return Guard([&] { Check(Resize(count)); });
}

Status TBaseArrayClass::GetElemSize(std::int32_t& size) noexcept
{
    return Guard([&] { size = elemSize_; });
}

Status TBaseArrayClass::SetElemSize(std::int32_t size) noexcept
{
    return Guard([&] { elemSize_ = size; });
}

Status TBaseArrayClass::GetName(ShortText& name) noexcept
{
    return Guard([&] { name = name_; });
}

Status TBaseArrayClass::SetName(const ShortText& name) noexcept
{
    return Guard([&] { name_ = name; });
}

Status TBaseArrayClass::SetRange(std::int32_t lo, std::int32_t hi) noexcept
{
    return Guard([&] {
        rangeLo_ = count_ < lo ? 0 : lo;
        rangeHi_ = count_ < lo ? count_ - 1 : hi;
    });
}

Status TBaseArrayClass::Find(FindMode mode, std::int32_t keyKind, const ShortText& key, ItemBuffer buffer,
                             std::int32_t& index) noexcept
{
    return Guard([&] {
        const bool isLinear = mode == FindMode::Linear || count_ < kFewestForBinarySearch;
        std::int32_t lo = rangeLo_;
        std::int32_t hi = rangeHi_ == 0 ? count_ - 1 : rangeHi_;
        for (index = kNotFound; index == kNotFound && lo <= hi;) {
            const std::int32_t probe = isLinear ? lo : std::midpoint(lo, hi);
            Check(GetItem(probe, buffer));
            const auto order = Ask(*this, &IArrayStore::GetKey, keyKind, buffer) <=> key;
            if (order == 0)
                index = probe;
            else if (isLinear || order < 0)
                lo = probe + 1;
            else
                hi = probe - 1;
        }
    });
}

Status TBaseArrayClass::Assign(IArrayStore& source) noexcept
{
    return Guard([&] {
        if (const std::int32_t size = Ask(source, &IArrayStore::GetElemSize); size != elemSize_)
            throw Error(strings::kArraySizesDiffer(elemSize_, size));
        if (&source == this)
            return;
        const std::int32_t count = Ask(source, &IArrayStore::GetCount);
        Check(Resize(count)); // refuses a source that is too long while nothing is lost yet
        Check(Resize(0));
        auto item = NewItem();
        for (std::int32_t i = 0; i < count; ++i) {
            Check(source.GetItem(i, item));
            Check(Add(item));
        }
    });
}

TBaseArrayClass::IsGreater TBaseArrayClass::Order(SortMode mode, const KeyOf& keyOf, const IsGreater& custom)
{
    if (mode == SortMode::Ascending)
        return [keyOf](ItemView a, ItemView b) { return keyOf(a) > keyOf(b); };
    if (mode == SortMode::Descending)
        return [keyOf](ItemView a, ItemView b) { return keyOf(a) < keyOf(b); };
    return custom;
}

bool TBaseArrayClass::SwapIfGreater(const IsGreater& isGreater, std::int32_t a, std::int32_t b, ItemBuffer first,
                                    ItemBuffer second)
{
    Check(GetItem(a, first));
    Check(GetItem(b, second));
    compareIndexA_ = a;
    compareIndexB_ = b;
    if (!isGreater(first, second))
        return false;
    Check(PutItem(a, second));
    Check(PutItem(b, first));
    return true;
}

void TBaseArrayClass::ShellSort(const IsGreater& isGreater, std::int32_t lo, std::int32_t hi)
{
    if (count_ == 1 || hi < lo)
        return;
    CheckIndex(lo, count_);
    CheckIndex(hi, count_);
    auto first = NewItem();
    auto second = NewItem();
    for (std::int32_t gap = (hi - lo + 1) / 2; gap > 0; gap /= 2)
        for (std::int32_t i = lo + gap; i <= hi; ++i)
            for (std::int32_t j = i - gap; j >= lo && SwapIfGreater(isGreater, j, j + gap, first, second);)
                j -= gap;
}

Status TBaseArrayClass::SortOwn(std::int32_t keyKind, SortMode mode, bool& ok) noexcept
{
    return Guard([&] { Check(ShellSortOwn(keyKind, mode, 0, count_ - 1, ok)); });
}

Status TBaseArrayClass::ShellSortOwn(std::int32_t keyKind, SortMode mode, std::int32_t lo, std::int32_t hi,
                                     bool& ok) noexcept
{
    return Guard([&] {
        const auto keyOf = [&](ItemView item) { return Ask(*this, &IArrayStore::GetKey, keyKind, item); };
        const auto custom = [&](ItemView a, ItemView b) {
            return Ask(*this, &IArrayStore::CompareItems, keyKind, a, b);
        };
        ShellSort(Order(mode, keyOf, custom), lo, hi);
        ok = true;
    });
}

Status TBaseArrayClass::ShellSortWith(IArrayItemComparer& comparer, std::int32_t keyKind, SortMode mode,
                                      std::int32_t lo, std::int32_t hi, bool& ok) noexcept
{
    return Guard([&] {
        const auto keyOf = [&](ItemView item) {
            return Ask(comparer, &IArrayItemComparer::GetKey, keyKind, item);
        };
        const auto custom = [&](ItemView a, ItemView b) {
            return Ask(comparer, &IArrayItemComparer::Compare, keyKind, a, b);
        };
        ShellSort(Order(mode, keyOf, custom), lo, hi);
        ok = true;
    });
}

Status TBaseArrayClass::Sort(IArrayItemComparer& comparer, std::int32_t keyKind, SortMode mode, bool& ok) noexcept
{
    return Guard([&] {
        platform::ShowMessage(strings::kSortBegan(keyKind, static_cast<int>(mode)));
        Check(ShellSortWith(comparer, keyKind, mode, 0, count_ - 1, ok));
        platform::ShowMessage(strings::kSortEnded(keyKind, static_cast<int>(mode)));
    });
}

Status TBaseArrayClass::RemoveDuplicates(IArrayItemComparer& comparer, std::int32_t keyKind,
                                         std::int32_t& newCount) noexcept
{
    return Guard([&] {
        Ask(*this, &IArraySorting::Sort, comparer, keyKind, SortMode::Ascending);
        auto item = NewItem();
        std::optional<ShortText> previous;
        std::int32_t kept = 0;
        for (std::int32_t i = 0; i < count_; ++i) {
            Check(GetItem(i, item));
            const ShortText key = Ask(comparer, &IArrayItemComparer::GetKey, keyKind, item);
            if (!previous || previous->Bytes() != key.Bytes())
                Check(PutItem(kept++, item));
            previous = key;
        }
        Check(Resize(kept));
        newCount = kept;
    });
}

} // namespace mv
