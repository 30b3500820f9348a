#pragma once

#include "host/drawing/drawing.h"
#include "host/ui/viewport.h"

#include <QPainter>

#include <bitset>
#include <map>

namespace mv::host {

inline constexpr QRgb kBackground = 0xFF1B1F24;

// A layer's colour, made light enough to be seen on the background.
QRgb ScreenColor(std::int32_t color);

struct Stroke {
    QRgb color;
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;

    friend auto operator<=>(const Stroke&, const Stroke&) = default;
};

// Changing pens costs more than drawing, so lines are gathered by stroke and reach the painter at the end.
class ObjectPainter {
public:
    ObjectPainter(QPainter& painter, const Drawing& drawing, const Viewport& viewport);
    ~ObjectPainter();
    ObjectPainter(const ObjectPainter&) = delete;
    ObjectPainter& operator=(const ObjectPainter&) = delete;

    // As its layer has it, and a parcel with its name where there is room for it.
    void Draw(const Object& object);
    void Draw(const Object& object, const Stroke& stroke);
    void Fill(const Object& object, const QColor& color);
    void DrawLine(const TGeoPoint& from, const TGeoPoint& to, const Stroke& stroke);

private:
    struct Batch {
        QList<QLineF> lines;
        QList<QPointF> dots;
    };
    struct Label {
        QRectF box;
        QString text;
        QRgb color;
    };

    Stroke StrokeOf(const Object& object) const;
    void AddLine(Batch& batch, const QPointF& from, const QPointF& to) const;
    void AddPoint(Batch& batch, const TGeoPoint& point) const;
    void AddShape(Batch& batch, const Object& object) const;
    void AddName(const Object& parcel, QRgb color);
    void DrawText(const Object& object, QRgb color);

    QPainter& painter_;
    const Drawing& drawing_;
    const Viewport viewport_;
    const QRectF canvas_; // the viewport, and a margin for wide pens
    std::vector<Stroke> layerStrokes_;
    std::bitset<kLayerCount> parcelLayers_;
    std::map<Stroke, Batch> batches_;
    std::vector<Label> names_;
};

} // namespace mv::host
