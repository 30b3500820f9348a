#pragma once

#include "sdk/points.h"

#include <QPointF>
#include <QSize>

namespace mv::host {

// The part of the map that a view shows, with north at the top.
struct Viewport {
    TGeoPoint centre{};
    double metresPerPixel = 1;
    QSize size;

    QPointF ToScreen(const TGeoPoint& point) const
    {
        return {size.width() / 2.0 + (point.Y - centre.Y) / metresPerPixel,
                size.height() / 2.0 - (point.X - centre.X) / metresPerPixel};
    }
    TGeoPoint ToMap(const QPointF& pixel) const;
    TDoubleRect Area() const;
    bool Holds(const TDoubleRect& rect) const;

    void Pan(const QPointF& pixels);
    // What lies under `pixel` stays there.
    void Zoom(double factor, const QPointF& pixel);
    void CentreOn(const TDoubleRect& rect);
    // With a margin. An empty rectangle changes nothing.
    void Fit(const TDoubleRect& rect);

    friend bool operator==(const Viewport&, const Viewport&) = default;
};

} // namespace mv::host
