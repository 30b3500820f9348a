// Objects that a command passed over because they have no geometry. They have no extent either, so that no scan
// of a window ever returns them: only a scan of the whole drawing does.
#pragma once

#include "mvcontrol/lib/first_few.h"
#include "sdk/records.h"

#include <string>
#include <utility>
#include <vector>

namespace mv {

bool HasNoGeometry(const TObjectRec& rec);

class WithoutGeometry {
public:
    // `handle` names the object when it has no name.
    void Add(const TObjectRec& rec, Handle handle);
    bool Empty() const { return objects_.Empty(); }
    // How many of which layers, and the first few.
    std::string Told() const;

private:
    std::vector<std::pair<std::uint8_t, int>> layers_; // in the order met
    FirstFew objects_;
};

} // namespace mv
