// What the services share.
#pragma once

#include "host/drawing/drawing.h"
#include "host/services/geometry_library.h"
#include "host/services/object_scans.h"
#include "host/services/records.h"
#include "host/services/user_interface.h"
#include "sdk/owners.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mv::host {

struct Workspace {
    UserInterface& user;
    GeometryLibrary geolib; // before everything that may hold one of its shapes
    Drawing drawing;
    Records records{drawing};
    ObjectScans scans;
    Ref<IMorvatMalikUtils> ownerService;
    std::vector<std::string> announcements;
    // The first file that the current drawing took its system from, and whether another one's differed.
    std::optional<std::pair<std::string, std::optional<CoordinateSystem>>> systemSource;
    bool systemsDiffer = false;

    void Read(Handle handle, TObjectRec& rec, PPlinetype* geometry) const;
    Handle Add(Object object);
    // For the user interface, which may keep it after the geometry library has gone.
    Object ToShow(const TObjectRec& rec, PPlinetype* geometry = nullptr) const;

    bool MayDropDrawing() { return !drawing.Modified() || user.MayDropDrawing(); }
    void Replace(Drawing next);
    void SaveAs(std::string_view path);
    void TakeSystemOf(std::string_view file);
};

// The body of a plain call, which has only its answer to tell of a failure.
template <class Answer, class Body> Answer OrElse(Answer failure, Body body) noexcept
{
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

} // namespace mv::host
