#pragma once

#include "host/ui/object_painter.h"

#include <QEventLoop>

#include <optional>

namespace mv::host {

// One request for a point or a region, from the prompt to the answer.
class Pick {
public:
    enum class Kind { Point, Region };

    // The rubber band starts at `anchor`, and `carried` follows the mouse.
    explicit Pick(Kind kind, std::optional<TGeoPoint> anchor = {}, const Object* carried = nullptr)
        : kind_(kind), anchor_(anchor), carried_(carried)
    {}

    Kind GetKind() const { return kind_; }
    const std::vector<TGeoPoint>& Points() const { return points_; }

    // Returns when the user is done, with no points when the pick was cancelled.
    std::vector<TGeoPoint> Wait();

    // Ends the pick of a point.
    void Add(const TGeoPoint& point);
    // Ends a region that has two points at least. Two are the corners of a rectangle.
    void Close();
    void Cancel();

    void Paint(ObjectPainter& painter, const TGeoPoint& mouse) const;

private:
    void End();

    const Kind kind_;
    const std::optional<TGeoPoint> anchor_;
    const Object* const carried_;
    std::vector<TGeoPoint> points_;
    bool ended_ = false;
    QEventLoop loop_;
};

} // namespace mv::host
