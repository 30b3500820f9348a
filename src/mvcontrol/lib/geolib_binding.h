// The module's hold on the geometry library.
#pragma once

#include "mvcontrol/lib/companion_library.h"
#include "sdk/geolib.h"

namespace mv {

class TMVGeolibDLL : public TDLL {
public:
    TMVGeolibDLL();
    ~TMVGeolibDLL();

private:
    friend Ref<IGeolib> GeolibRoot();
    friend IGeolibLines& GeolibLines();
    friend IGeolibRects& GeolibRects();
    friend IGeolibPolygons& GeolibPolygons();

    Ref<IGeolib> Root() const;

    GeolibFactory& factory_;
    Ref<IGeolibLines> lines_;
    Ref<IUnknown> extraB_;
    Ref<IUnknown> extraA_;
    Ref<IGeolibRects> rects_;
    Ref<IGeolibPolygons> polygons_;
    Ref<IUnknown> extraC_;
    Ref<IGeolibRectsExtra> rectsExtra_;
};

// These need the one TMVGeolibDLL to be alive.
Ref<IGeolib> GeolibRoot();
IGeolibLines& GeolibLines();
IGeolibRects& GeolibRects();
IGeolibPolygons& GeolibPolygons();

// Has the library cut a circle of that radius into chords about 0.1 high, and returns what it was told.
// A failure is shown, not thrown.
TArcSegmentation SetArcSegmentation(double radius);

} // namespace mv
