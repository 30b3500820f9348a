// What the library holds while it is loaded: the tolerance, and one object for each of its services.
#pragma once

#include "sdk/geolib.h"

namespace mv::geolib {

inline double toleranceInForce = 0.0001;

// The base of an object that is asked for too often to be made each time. It has nothing to destroy, so a
// reference to it may be released at any moment before the library goes.
template <class... Interfaces> class Permanent : public Interfaces... {
public:
    Status QueryInterface(const Guid& id, void*& object) noexcept override
    {
        return QueryAmong<Interfaces...>(*this, id, object);
    }
    std::int32_t _AddRef() noexcept override { return 1; }
    std::int32_t _Release() noexcept override { return 1; }

protected:
    ~Permanent() = default;
};

Ref<IGeolibLines> TheLines();
Ref<IGeolibRects> TheRects();
Ref<IGeolibPolygons> ThePolygons();

} // namespace mv::geolib
