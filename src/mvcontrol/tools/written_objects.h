#pragma once

#include "mvcontrol/lib/pline.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mv {

// The points and polylines that were written to the current drawing, for finding the twin of another object.
// They are filed by name and by where they lie, in cells of a grid, so that an object is compared only with those
// of its name that lie about where it lies, whatever the bearing or the layout of the others.
class TWriteObjectList {
public:
    // Takes the tolerance in force, which has to stay so while the list is used.
    TWriteObjectList();

    // `name` is the object's whole name, of which its record holds only what fits.
    void AddIndexEntry(Handle written, const TObjectRec& rec, std::string_view name, const Pline& geometry);
    // One of the same type, the same whole name and, within the tolerance, the same geometry; else kNoHandle.
    Handle FindWrittenObject(const TObjectRec& rec, std::string_view name, const Pline& geometry);

    // Where an object lies, as numbers that change by little when it is the same: a point's place; a polyline's
    // lower left corner and the mean of its segments' middles, from any start and in either direction.
    using Place = std::array<double, 4>;

private:
    // Its hash is kept in it, since the table asks for it as it walks a bucket; that of the name is worked out
    // once for all the cells that a look-up visits.
    struct Key {
        Place cell;
        ObjectKind type;
        std::string name;
        std::size_t nameHash;
        std::size_t hash;

        bool operator==(const Key&) const = default;
        void SetCell(const Place& cell);
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept { return key.hash; }
    };

    static Key NamedKey(const TObjectRec& rec, std::string_view name);
    Key CellOf(const TObjectRec& rec, std::string_view name, const Place& place) const;
    bool IsSameWrittenObject(Handle written, const TObjectRec& rec, const Pline& geometry);

    double cellSize_;
    std::unordered_multimap<Key, Handle, KeyHash> index_;
    Pline readBack_;
};

} // namespace mv
