// Objects that a command passed over because they have no geometry. They have no extent either, so that no scan of
// a window ever returns them: only a scan of the whole drawing, or of a whole file, does.
#pragma once

#include "mvcontrol/lib/first_few.h"

#include <string>
#include <utility>
#include <vector>

namespace mv {

class ObjectsWithoutGeometry {
public:
    // `place` counts the objects of the drawing from 1, and names an object that has no name.
    void Add(const std::string& layer, const std::string& name, std::int64_t place);

    bool Empty() const { return objects_.Empty(); }
    int Count() const { return objects_.count; }
    // How many of which layers, and the first few: "Geometrisi olmayan 3 obje kontrol edilmedi (PARSEL tabakasında
    // 2, UYG_SINIR tabakasında 1): 101/1, 201/1, 11. kayıt"
    std::string Told() const;

private:
    FirstFew objects_;
    std::vector<std::pair<std::string, int>> layers_; // in the order in which they were met
};

} // namespace mv
