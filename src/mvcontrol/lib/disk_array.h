#pragma once

#include "mvcontrol/lib/base_array.h"
#include "mvcontrol/lib/paged_array.h"

#include <iosfwd>
#include <string_view>

namespace mv {

// A list of at most rows × cols records in a paged file, which is erased with it. It knows nothing of what its
// records mean: their keys, order and text are for a derived class to give.
class TSimpleArrayClass : public TBaseArrayClass {
public:
    // An empty name stands for a new temporary file. See Failed.
    TSimpleArrayClass(std::int32_t elemSize, std::int32_t rows, std::int32_t cols, std::string_view fileName,
                      std::int32_t ramBudget);

    Status GetItem(std::int32_t index, ItemBuffer buffer) noexcept override;
    Status PutItem(std::int32_t index, ItemView item) noexcept override;
    Status Add(ItemView item) noexcept override;
    Status GetKey(std::int32_t keyKind, ItemView item, ShortText& key) noexcept override;
    Status CompareItems(std::int32_t keyKind, ItemView a, ItemView b, bool& greater) noexcept override;
    Status Delete(std::int32_t index, ItemBuffer scratch, bool& ok) noexcept override;
    Status Insert(std::int32_t index, ItemView item) noexcept override;
    Status Resize(std::int32_t count) noexcept override;

    Status LoadFromText(bool append, const ShortText& fileName) noexcept override;
    Status SaveToText(std::int32_t mode, const ShortText& fileName) noexcept override;

    virtual void Clear() { Check(Resize(0)); }

protected:
    // Must take something from the file, also when it gives no item.
    virtual bool ReadItemFromText(std::istream& file, ItemBuffer item);
    virtual void WriteItemToText(std::ostream&, ItemView) {}
    virtual void WriteTextHeader(std::int32_t, std::ostream&) {}

private:
    void Move(std::int32_t from, std::int32_t to, ItemBuffer scratch);

    std::int32_t cols_ = 0;
    std::int64_t capacity_ = 0;
    PagedArrayPtr storage_;
};

} // namespace mv
