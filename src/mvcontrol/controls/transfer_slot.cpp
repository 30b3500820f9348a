/*
 * Stores one control's value as a fixed number of bytes at the end of a record and reads it back
 * from the front of one. The value is text on both sides, and the slot's kind decides how it lies
 * in the bytes. Both directions must agree on size and layout, since a record carries no marks
 * between slots.
 */
#include "mvcontrol/controls/transfer_slot.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace mv {

// Append and Read copy an index's bytes as they lie in memory, so the record's byte order is the
// machine's own.
static_assert(std::endian::native == std::endian::little);

TransferSlot TransferSlot::Text(std::size_t maxLength)
{
    // The length byte comes on top: a limit of 10 takes 11 bytes, a limit of 0 takes 256.
    return {Kind::Text, 1 + (maxLength == 0 ? ShortText::kCapacity : maxLength)};
}

void TransferSlot::Append(const ShortText& value, platform::Binary& record) const
{
    record.resize(record.size() + size_);
    // Taken only after the resize, which may move the record's bytes.
    const std::span slot = std::span(record).last(size_);
    if (kind_ == Kind::Text) {
        const std::string_view characters = value.Bytes().substr(0, size_ - 1);
        slot[0] = static_cast<std::byte>(characters.size());
        std::ranges::copy(std::as_bytes(std::span(characters)), slot.begin() + 1);
    } else if (kind_ == Kind::Index) {
        const std::int32_t index = TransferNumber(value);
        std::memcpy(slot.data(), &index, sizeof index);
    } else if (kind_ == Kind::Check) {
        slot[0] = static_cast<std::byte>(TransferNumber(value) != 0);
    }
}

std::optional<ShortText> TransferSlot::Read(std::span<const std::byte> record) const
{
    const std::span slot = record.first(std::min(record.size(), size_));
    if (slot.empty())
        return std::nullopt;

    const auto first = std::to_integer<std::size_t>(slot[0]);
    if (kind_ == Kind::Check)
        return first != 0 ? "1" : "0";
    // A length of 10 fits an 11-byte slot, 11 does not.
    if (kind_ == Kind::Text && first < slot.size())
        return ShortText::FromBytes({reinterpret_cast<const char*>(slot.data()) + 1, first});
    if (std::int32_t index = 0; kind_ == Kind::Index && slot.size() == sizeof index) {
        std::memcpy(&index, slot.data(), sizeof index);
        return std::to_string(index);
    }
    return std::nullopt;
}

std::int32_t TransferNumber(const ShortText& text)
{
    const std::string_view digits = text.Bytes();
    const char* const end = digits.data() + digits.size();
    std::int32_t number = 0;
    // An overflowing number is consumed to the end but leaves 0 in place; "12a" stops early and
    // gives 0 too.
    return std::from_chars(digits.data(), end, number).ptr == end ? number : 0;
}

} // namespace mv
