/*
 * Sets an object's geometry and moves whole objects by scaling, turning and shifting them.
 * SetShape and SetPosition keep position and extent in step with the geometry, and a text's extent
 * is estimated from its inscription. Placement's versions for rectangles and objects go through
 * the one for points, so that placed coordinates are checked by RequireFinite.
 */
#include "host/drawing/object.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace mv::host {

namespace {

// A letter's width and the depth below the base line, in text heights. Generous, since the font is not known.
constexpr double kLetterWidth = 0.9;
constexpr double kDescent = 0.3;

// Heights are not compared, so a ring may end above its start. An empty path counts as closed,
// which keeps WithRingsClosed from taking the front of nothing.
bool IsRing(std::span<const TGeoPoint3D> path)
{
    return path.empty() || Plan(path.front()) == Plan(path.back());
}

SharedShape WithRingsClosed(SharedShape shape)
{
    const auto paths = std::views::iota(std::size_t{0}, shape->PathCount());
    if (std::ranges::all_of(paths, [&](std::size_t path) { return IsRing(shape->Path(path)); }))
        return shape;

    // The shape is shared and const, so a copy is closed instead. An open path A, B, C becomes A,
    // B, C, A.
    Shape closed;
    for (const std::size_t path : paths) {
        const auto ring = shape->Path(path);
        closed.StartPath(shape->IsHole(path));
        closed.vertices.insert(closed.vertices.end(), ring.begin(), ring.end());
        if (!IsRing(ring))
            closed.vertices.push_back(ring.front());
    }
    return std::make_shared<const Shape>(std::move(closed));
}

TDoubleRect TextExtent(const Inscription& text, const TGeoPoint& position)
{
    // Ten letters give a width of 9, centred from -4.5 to 4.5. The placement scales this by the
    // text height, so that height 2 makes it 18.
    const double width = kLetterWidth * static_cast<double>(ToWide(text.text).size());
    const double start = text.anchor == TextAnchor::Centre ? -width / 2 : 0;
    const Placement placement({}, position, text.angle, text.height, text.height);
    return placement(TDoubleRect{-kDescent, start, 1, start + width});
}

} // namespace

// Beyond the limit a coordinate would pass for the mark of an empty rectangle.
void RequireFinite(const TGeoPoint3D& point)
{
    constexpr double kLimit = EmptyDoubleRect.MinX;
    for (const double coordinate : {point.X, point.Y, point.Z}) {
        // NaN needs this test of its own, since it compares false with the limit below.
        if (!std::isfinite(coordinate))
            throw Error("Koordinat sonlu bir sayı değil.");
        if (std::abs(coordinate) >= kLimit)
            throw Error("Koordinat kullanılamayacak kadar büyük.");
    }
}

float LineWidthOf(double pixels)
{
    constexpr double kWidest = 1000;
    // Negative widths and NaN give 0, and 2500 gives 1000.
    return pixels > 0 ? static_cast<float>(std::min(pixels, kWidest)) : 0;
}

void Object::SetShape(SharedShape vertices)
{
    if (!vertices || vertices->vertices.empty()) {
        shape = nullptr;
        extent = EmptyDoubleRect;
        return;
    }
    // Checked before a member changes, so that a bad coordinate leaves the object as it was.
    std::ranges::for_each(vertices->vertices, RequireFinite);
    shape = IsClosed() ? WithRingsClosed(std::move(vertices)) : std::move(vertices);
    position = shape->vertices.front();
    extent = shape->Extent();
}

void Object::SetPosition(const TGeoPoint3D& point)
{
    RequireFinite(point);
    position = point;
    extent = type == ObjectKind::Text && inscription ? TextExtent(*inscription, Plan(point)) : RectAt(Plan(point));
}

Placement::Placement(const TGeoPoint& from, const TGeoPoint& to, double angle, double scaleX, double scaleY)
    : from_(from), to_(to), angle_(angle), cos_(std::cos(angle)), sin_(std::sin(angle)), scaleX_(scaleX),
      scaleY_(scaleY)
{}

TGeoPoint3D Placement::operator()(const TGeoPoint3D& point) const
{
    const double north = (point.X - from_.X) * scaleX_;
    const double east = (point.Y - from_.Y) * scaleY_;
    // At a quarter turn sin is 1 and cos 0, so a point 1 east of `from` lands 1 north of `to` when
    // the scales are 1.
    const TGeoPoint3D placed{to_.X + (east * sin_ + north * cos_), to_.Y + (east * cos_ - north * sin_), point.Z};
    RequireFinite(placed);
    return placed;
}

TDoubleRect Placement::operator()(const TDoubleRect& rect) const
{
    TDoubleRect placed = EmptyDoubleRect;
    // The marks of an empty rectangle would fail RequireFinite. Otherwise all four corners are
    // placed, since turning can make any of them the outermost.
    if (!IsEmpty(rect))
        for (const double x : {rect.MinX, rect.MaxX})
            for (const double y : {rect.MinY, rect.MaxY})
                placed = United(placed, RectAt(Plan((*this)(TGeoPoint3D{x, y, 0}))));
    return placed;
}

Object Placement::operator()(Object object) const
{
    if (object.inscription) {
        // The inscription is turned first because SetPosition measures a text by it. It is shared,
        // so a copy is changed.
        Inscription turned = *object.inscription;
        turned.angle += angle_;
        turned.height *= std::abs(scaleX_);
        object.inscription = std::make_shared<const Inscription>(std::move(turned));
    }
    if (object.shape) {
        Shape placed = *object.shape;
        std::ranges::transform(placed.vertices, placed.vertices.begin(), *this);
        object.SetShape(std::make_shared<const Shape>(std::move(placed)));
    } else if (!IsEmpty(object.extent)) {
        object.SetPosition((*this)(object.position));
    }
    return object;
}

} // namespace mv::host
