#pragma once

#include "companions/geolib/figure.h"
#include "sdk/geolib.h"
#include "sdk/shape.h"

namespace mv::geolib {

// How the library gets from an argument's interface to what it has worked out for that object.
struct IFigureHolder : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B2F1"};

    // Good until the polyline changes.
    virtual const Figure& GetFigure() = 0;
};

const Figure& FigureOf(PPlinetype& polyline);

// Copies share their vertices until one of them is written to.
Ref<PPlinetype> NewPolyline();
Ref<PPlinetype> NewPolyline(Shape shape);

} // namespace mv::geolib
