/*
 * Lets the user pick points by running a nested event loop in Wait; Add, Close and Cancel are
 * called while it runs, and End makes Wait return. Paint previews the outline that Wait would give
 * if the mouse were the last point.
 */
#include "host/ui/pick.h"

namespace mv::host {

namespace {

constexpr Stroke kBand{0xFF4FC3FF, 2, Qt::DashLine};
constexpr Stroke kCarried{0xFF4FC3FF};

// Corners go round the rectangle, so no edges cross: (0,0) and (2,3) give (0,0), (0,3), (2,3),
// (2,0).
std::vector<TGeoPoint> Outline(std::vector<TGeoPoint> points)
{
    if (points.size() != 2)
        return points;
    const TGeoPoint a = points[0], b = points[1];
    return {a, {a.X, b.Y}, b, {b.X, a.Y}};
}

} // namespace

std::vector<TGeoPoint> Pick::Wait()
{
    loop_.exec();
    // The loop also ends when the application does.
    return ended_ ? Outline(points_) : std::vector<TGeoPoint>();
}

void Pick::Add(const TGeoPoint& point)
{
    if (ended_)
        return;
    points_.push_back(point);
    if (kind_ == Kind::Point)
        End();
}

void Pick::Close()
{
    if (points_.size() >= 2)
        End();
}

void Pick::Cancel()
{
    // A cancel that comes after the end must not discard the answer.
    if (!ended_)
        points_.clear();
    End();
}

void Pick::End()
{
    ended_ = true;
    loop_.quit();
}

void Pick::Paint(ObjectPainter& painter, const TGeoPoint& mouse) const
{
    if (anchor_)
        painter.DrawLine(*anchor_, mouse, kBand);
    if (carried_)
        painter.Draw(Placement(Plan(carried_->position), mouse)(*carried_), kCarried);

    std::vector<TGeoPoint> ring = points_;
    ring.push_back(mouse);
    ring = Outline(std::move(ring));
    // Before the first click the ring holds the mouse alone, and nothing is drawn.
    for (std::size_t i = 0; ring.size() > 1 && i < ring.size(); ++i)
        painter.DrawLine(ring[i], ring[(i + 1) % ring.size()], kBand);
}

} // namespace mv::host
