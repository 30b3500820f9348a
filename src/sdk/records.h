// The records in which the host describes drawing objects and layers.
#pragma once

#include "sdk/points.h"
#include "sdk/short_string.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace mv {

// Objects are numbered from 0 in the order of their creation.
using Handle = std::int32_t;
inline constexpr Handle kNoHandle = -1;
inline constexpr std::int32_t kNoLayer = -1;
inline constexpr std::int32_t kLayerCount = 256;

// What callers pass for the parameters that an interface keeps for later, and for "as usual".
inline constexpr std::int32_t kReserved = 0;
inline constexpr std::int32_t kDefault = -1;

// A record may hold any other value too.
enum class ObjectKind : std::uint8_t { Point = 1, Line = 2, Text = 5, Polyline = 7, Triangle = 12, Block = 13 };

// Bit n stands for object type n. A scan takes the empty set for every type.
class ObjectTypes {
public:
    constexpr ObjectTypes() = default;
    constexpr ObjectTypes(std::initializer_list<ObjectKind> types)
    {
        for (const ObjectKind type : types)
            Set(type, true);
    }

    constexpr bool Has(ObjectKind type) const { return (bits_ & Bit(type)) != 0; }
    constexpr void Set(ObjectKind type, bool present) { bits_ = present ? bits_ | Bit(type) : bits_ & ~Bit(type); }
    constexpr bool Empty() const { return bits_ == 0; }
    friend constexpr bool operator==(ObjectTypes, ObjectTypes) = default;

private:
    static constexpr std::uint32_t Bit(ObjectKind type)
    {
        const auto number = static_cast<unsigned>(type);
        return number < 32 ? 1U << number : 0U;
    }

    std::uint32_t bits_ = 0;
};
static_assert(sizeof(ObjectTypes) == 4);

inline constexpr ObjectTypes kEveryType;

// Layer n is bit n mod 8 of byte n div 8; numbers outside 0 to 255 are never members.
// A scan takes the empty set for every layer.
class TLayerSet {
public:
    constexpr TLayerSet() = default;
    constexpr TLayerSet(std::initializer_list<std::int32_t> layers)
    {
        for (const std::int32_t layer : layers)
            Add(layer);
    }

    static constexpr TLayerSet All()
    {
        TLayerSet all;
        all.bytes_.fill(0xFF);
        return all;
    }

    constexpr bool Has(std::int32_t layer) const { return IsLayer(layer) && (bytes_[layer / 8] & Bit(layer)); }
    constexpr bool Empty() const { return *this == TLayerSet(); }
    constexpr void Add(std::int32_t layer)
    {
        if (IsLayer(layer))
            bytes_[layer / 8] |= Bit(layer);
    }
    constexpr void Remove(std::int32_t layer)
    {
        if (IsLayer(layer))
            bytes_[layer / 8] &= static_cast<std::uint8_t>(~Bit(layer));
    }

    friend constexpr TLayerSet operator|(TLayerSet a, const TLayerSet& b)
    {
        for (std::size_t i = 0; i < a.bytes_.size(); ++i)
            a.bytes_[i] |= b.bytes_[i];
        return a;
    }
    friend constexpr bool operator==(const TLayerSet&, const TLayerSet&) = default;

private:
    static constexpr bool IsLayer(std::int32_t layer) { return layer >= 0 && layer < kLayerCount; }
    static constexpr std::uint8_t Bit(std::int32_t layer) { return static_cast<std::uint8_t>(1U << layer % 8); }

    std::array<std::uint8_t, kLayerCount / 8> bytes_{};
};
static_assert(sizeof(TLayerSet) == 32);

using ObjectName = ShortString<30>;

// In TObjectRec::Flags.
inline constexpr std::uint32_t kClosedFlag = 1;

// One drawing object. The Host… bytes are the host's own, and everybody else passes them on unchanged.
struct [[gnu::packed]] TObjectRec {
    std::byte Host0;
    ObjectKind ObjectType;
    std::uint8_t Layer;
    double X; // of a point, text or block reference, or of the first vertex
    double Y;
    float Z;
    float SingleAttr;
    std::byte Host27;
    std::int16_t ShortAttr;
    std::byte Host30[15];
    TDoubleRect Extent;
    std::byte Host77[4];
    ShortString<10> Code;
    ShortString<16> CodeExtra;
    ObjectName Name; // a triangle has two vertices here and in the next three fields
    std::uint32_t PointExtra;
    std::uint32_t Flags;
    double DeedArea;
    std::byte Host156[215];
};
static_assert(sizeof(TObjectRec) == 371 && std::is_trivially_copyable_v<TObjectRec>);
static_assert(offsetof(TObjectRec, ObjectType) == 1 && offsetof(TObjectRec, Layer) == 2);
static_assert(offsetof(TObjectRec, X) == 3 && offsetof(TObjectRec, Y) == 11 && offsetof(TObjectRec, Z) == 19);
static_assert(offsetof(TObjectRec, SingleAttr) == 23 && offsetof(TObjectRec, ShortAttr) == 28);
static_assert(offsetof(TObjectRec, Extent) == 45 && offsetof(TObjectRec, Code) == 81);
static_assert(offsetof(TObjectRec, CodeExtra) == 92 && offsetof(TObjectRec, Name) == 109);
static_assert(offsetof(TObjectRec, PointExtra) == 140 && offsetof(TObjectRec, Flags) == 144);
static_assert(offsetof(TObjectRec, DeedArea) == 148 && offsetof(TObjectRec, Host156) == 156);

// The second layout of the same bytes, for ObjectKind::Triangle.
namespace triangle {

struct [[gnu::packed]] Vertex {
    double X;
    double Y;
    float Z;
};
static_assert(sizeof(Vertex) == 20);

inline constexpr std::array<std::size_t, 3> kOffsets{3, 109, 129};

} // namespace triangle

inline std::array<TGeoPoint3D, 3> TriangleVertices(const TObjectRec& rec)
{
    std::array<TGeoPoint3D, 3> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        triangle::Vertex vertex;
        std::memcpy(&vertex, reinterpret_cast<const std::byte*>(&rec) + triangle::kOffsets[i], sizeof vertex);
        vertices[i] = {vertex.X, vertex.Y, vertex.Z};
    }
    return vertices;
}

inline void SetTriangleVertices(TObjectRec& rec, const std::array<TGeoPoint3D, 3>& vertices)
{
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const triangle::Vertex vertex{vertices[i].X, vertices[i].Y, static_cast<float>(vertices[i].Z)};
        std::memcpy(reinterpret_cast<std::byte*>(&rec) + triangle::kOffsets[i], &vertex, sizeof vertex);
    }
}

struct [[gnu::packed]] TMorvatLayerRec {
    ObjectName Name;
    std::byte Host31[7];
    std::uint8_t Emphasised; // 1: lines are drawn LineWidth pixels wide
    std::int32_t Color;
    std::int32_t Style;
    std::int32_t LineWidth;
};
static_assert(sizeof(TMorvatLayerRec) == 51);
static_assert(offsetof(TMorvatLayerRec, Emphasised) == 38 && offsetof(TMorvatLayerRec, LineWidth) == 47);

} // namespace mv
