/*
 * Converts between pixels and map metres, and moves or scales the visible part. X grows to the
 * north and Y to the east, while pixel rows grow downwards, hence the swapped axes and the minus
 * signs.
 */
#include "host/ui/viewport.h"

namespace mv::host {

namespace {

// Metres per pixel: from a tenth of a millimetre to the whole earth.
constexpr double kFinest = 1e-4;
constexpr double kCoarsest = 1e5;

constexpr double kFitMargin = 1.06;
constexpr double kSpanOfPoint = 20; // metres

} // namespace

TGeoPoint Viewport::ToMap(const QPointF& pixel) const
{
    return {centre.X - (pixel.y() - size.height() / 2.0) * metresPerPixel,
            centre.Y + (pixel.x() - size.width() / 2.0) * metresPerPixel};
}

TDoubleRect Viewport::Area() const
{
    // The top left pixel has the largest X but the smallest Y, so the two corners are not a
    // minimum and a maximum as they stand.
    return United(RectAt(ToMap({0, 0})), RectAt(ToMap(QPointF(size.width(), size.height()))));
}

bool Viewport::Holds(const TDoubleRect& rect) const
{
    return mv::Holds(Area(), rect);
}

void Viewport::Pan(const QPointF& pixels)
{
    centre.X += pixels.y() * metresPerPixel;
    centre.Y -= pixels.x() * metresPerPixel;
}

void Viewport::Zoom(double factor, const QPointF& pixel)
{
    const TGeoPoint held = ToMap(pixel);
    metresPerPixel = std::clamp(metresPerPixel / factor, kFinest, kCoarsest);
    // Uses the clamped scale, so the point holds at the limits too. Zooming by 2 at 1 m per pixel,
    // 100 pixels right of the centre, moves the centre 50 m east.
    Pan(pixel - ToScreen(held));
}

void Viewport::CentreOn(const TDoubleRect& rect)
{
    centre = {rect.MinX / 2 + rect.MaxX / 2, rect.MinY / 2 + rect.MaxY / 2};
}

void Viewport::Fit(const TDoubleRect& rect)
{
    if (IsEmpty(rect) || size.isEmpty())
        return;
    CentreOn(rect);
    // In 800 by 600 pixels, 400 m of Y and 600 m of X need 0.5 and 1.0; the larger wins, and the
    // margin makes it 1.06.
    const double needed =
        std::max((rect.MaxY - rect.MinY) / size.width(), (rect.MaxX - rect.MinX) / size.height());
    metresPerPixel =
        std::clamp(needed > 0 ? needed * kFitMargin : kSpanOfPoint / size.height(), kFinest, kCoarsest);
}

} // namespace mv::host
