#pragma once

#include "mvcontrol/lib/pline.h"

#include <map>
#include <tuple>

namespace mv {

// The points and polylines that were written to the current drawing, for finding the twin of another object.
// They are ordered by where they lie as well as by name, since thousands may share a name or have none.
class TWriteObjectList {
public:
    void AddIndexEntry(Handle written, const TObjectRec& rec, const Pline& geometry);
    // One of the same type, the same name and, within the tolerance, the same geometry; else kNoHandle.
    Handle FindWrittenObject(const TObjectRec& rec, const Pline& geometry);

private:
    using Key = std::tuple<ObjectKind, ObjectName, double>;

    bool IsSameWrittenObject(Handle written, const TObjectRec& rec, const Pline& geometry);

    std::multimap<Key, Handle> index_;
    Pline readBack_;
};

} // namespace mv
