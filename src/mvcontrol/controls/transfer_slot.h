// The place of one control's value in a transfer record.
#pragma once

#include "platform/registry.h"
#include "sdk/short_string.h"

#include <cstddef>
#include <optional>
#include <span>

namespace mv {

// A value goes in and comes out in its text form.
class TransferSlot {
public:
    // Holds nothing and takes no room.
    TransferSlot() = default;

    // A length byte and the characters in code page 1254. A limit of 0 stands for 255.
    static TransferSlot Text(std::size_t maxLength);
    // A signed 32-bit number, least significant byte first.
    static TransferSlot Index() { return {Kind::Index, 4}; }
    static TransferSlot Check() { return {Kind::Check, 1}; }

    std::size_t Size() const { return size_; }

    // A text is cut to the slot.
    void Append(const ShortText& value, platform::Binary& record) const;
    // From the front of `record`. Nothing unless the whole value lies within both the record and the slot.
    std::optional<ShortText> Read(std::span<const std::byte> record) const;

private:
    enum class Kind { None, Text, Index, Check };

    TransferSlot(Kind kind, std::size_t size) : kind_(kind), size_(size) {}

    Kind kind_ = Kind::None;
    std::size_t size_ = 0;
};

// The number in the text form of an index or a check; 0 when the text is no decimal integer.
std::int32_t TransferNumber(const ShortText& text);

} // namespace mv
