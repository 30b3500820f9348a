/*
 * Paints drawing objects through a viewport, leaving out or simplifying what is too small or too
 * far away to see. Draw sorts lines and dots into one batch per stroke and sets parcel names
 * aside, and the destructor paints the batches and then the names. Fill and DrawText paint at
 * once, so their output lies beneath all lines of the same ObjectPainter. The painter must
 * therefore stay active until the ObjectPainter is destroyed. In drawing coordinates X is the
 * northing and Y the easting, so widths on the screen come from Y.
 */
#include "host/ui/object_painter.h"

#include "platform/qt_text.h"

#include <QPainterPath>

namespace mv::host {

namespace {

constexpr QRgb kPalette[] = {0xD8DCE0, 0xFF5449, 0xFFD83D, 0x5BD65F, 0x3ED8E6, 0x5C9BFF, 0xEE6BEE, 0xF2F2F2,
                             0x8A9099, 0xFF9C8F, 0xFFA02E, 0xB4E07A, 0x2AA7B8, 0xA9C7FF, 0xC08A55, 0xBFC4CA};
constexpr Qt::PenStyle kLineStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
constexpr int kLeastLightness = 90;

// In pixels.
constexpr double kMargin = 16;
constexpr int kWidestLine = 12;
constexpr double kSmallestShape = 1.5;
constexpr double kCrossArm = 2.5;
constexpr double kSmallestText = 4;
constexpr double kLargestText = 4000;
constexpr int kTextFontSize = 64;
constexpr double kRoomForName = 24;

constexpr double kCoarsestForCrosses = 0.6; // metres per pixel

// The painter's arithmetic gives out far from the screen, and a dashed line is walked from its very start.
std::optional<QLineF> Clipped(const QLineF& line, const QRectF& box)
{
    // The visible part is kept as a range of fractions along the line, which each axis narrows. A
    // line from x = -10 to 30 against a box from 0 to 20 enters at 10 / 40 = 0.25 and leaves at 30
    // / 40 = 0.75.
    double enter = 0, leave = 1;
    const auto keep = [&](double start, double delta, double low, double high) {
        // A line parallel to this pair of edges would divide by zero. It is either between them
        // for its whole length or not at all.
        if (delta == 0)
            return start >= low && start <= high;
        const double a = (low - start) / delta, b = (high - start) / delta;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        return enter <= leave;
    };
    if (!keep(line.x1(), line.dx(), box.left(), box.right()) ||
        !keep(line.y1(), line.dy(), box.top(), box.bottom()))
        return std::nullopt;
    const QLineF part(line.pointAt(enter), line.pointAt(leave));
    // With huge coordinates the computed ends can be rounded far off the box or not be finite. One
    // pixel of tolerance is allowed, and beyond that the line is dropped.
    const QRectF near = box.adjusted(-1, -1, 1, 1);
    return std::isfinite(part.length()) && near.contains(part.p1()) && near.contains(part.p2())
               ? std::optional(part)
               : std::nullopt;
}

struct Stretch {
    TGeoPoint middle{};
    double width = 0;
};

// Its middle lies inside the shape, whatever the shape's form.
Stretch WidestStretch(const Shape& shape, double northing)
{
    // A horizontal line through the shape is inside it between the first and second crossing, the
    // third and fourth, and so on. Crossings at 2, 5, 9 and 20 give widths 3 and 11, so the middle
    // is 14.5, and the gap from 5 to 9 may be a hole.
    std::vector<double> crossings;
    for (std::size_t path = 0; path < shape.PathCount(); ++path) {
        const auto ring = shape.Path(path);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const TGeoPoint3D &a = ring[i], &b = ring[(i + 1) % ring.size()];
            // Counting only one side as below makes a vertex right on the line count once where
            // the outline passes through it, which keeps the crossings paired. It also leaves out
            // edges along the line, for which b.X - a.X would be zero.
            if ((a.X < northing) != (b.X < northing))
                crossings.push_back(a.Y + (northing - a.X) / (b.X - a.X) * (b.Y - a.Y));
        }
    }
    std::ranges::sort(crossings);
    Stretch widest;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        if (const double width = crossings[i + 1] - crossings[i]; width > widest.width)
            widest = {{northing, crossings[i] + width / 2}, width};
    return widest;
}

Qt::PenStyle PenStyleOf(std::int32_t style)
{
    return style >= 0 && style < std::ssize(kLineStyles) ? kLineStyles[style] : Qt::SolidLine;
}

} // namespace

QRgb ScreenColor(std::int32_t color)
{
    // Values below 16 are palette entries, and negative ones give the first. The table holds no
    // alpha, so going through QColor makes the colour opaque, which the destructor needs as it
    // reads the alpha too.
    if (color < std::ssize(kPalette))
        return QColor(kPalette[std::max(color, 0)]).rgb();
    // Red is in the lowest byte and blue in the third, the reverse of QRgb.
    const QColor given(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
    if (given.lightness() >= kLeastLightness)
        return given.rgb();
    // The lightness is mirrored about 90, keeping hue and saturation. A dark blue of 0x400000 has
    // lightness 32 and is shown with 180 - 32 = 148.
    return QColor::fromHsl(given.hslHue(), given.hslSaturation(), 2 * kLeastLightness - given.lightness()).rgb();
}

ObjectPainter::ObjectPainter(QPainter& painter, const Drawing& drawing, const Viewport& viewport)
    : painter_(painter), drawing_(drawing), viewport_(viewport),
      canvas_(QRectF({}, viewport.size).adjusted(-kMargin, -kMargin, kMargin, kMargin))
{
    for (const Layer& layer : drawing.Layers()) {
        // The size is the index of the layer about to be added, so this has to come before the
        // push_back.
        parcelLayers_[layerStrokes_.size()] = AsciiUpper(layer.name).find("PARSEL") != std::string::npos;
        const int width = layer.emphasised ? std::clamp(layer.lineWidth, 1, kWidestLine) : 1;
        layerStrokes_.push_back({ScreenColor(layer.color), width, PenStyleOf(layer.style)});
    }
    // StrokeOf indexes by layer number without a check, so numbers that the drawing does not
    // describe get a default stroke here.
    layerStrokes_.resize(kLayerCount, {ScreenColor(LayerLook().color)});
}

ObjectPainter::~ObjectPainter()
{
    // One pen change serves all the lines and dots of a stroke. The names wait until the end so
    // that no line crosses over them.
    for (const auto& [stroke, batch] : batches_) {
        painter_.setPen(QPen(QColor::fromRgba(stroke.color), stroke.width, stroke.style, Qt::RoundCap));
        painter_.drawLines(batch.lines);
        painter_.drawPoints(batch.dots.data(), static_cast<int>(batch.dots.size()));
    }
    for (const Label& name : names_) {
        painter_.setPen(name.color);
        painter_.drawText(name.box, Qt::AlignCenter | Qt::TextDontClip, name.text);
    }
}

// Members of a block are drawn one by one with their own strokes and may get names, also in nested
// blocks. The overload with a stroke imposes that stroke on all members and adds no names.
void ObjectPainter::Draw(const Object& object)
{
    if (object.type == ObjectKind::Block) {
        for (const Object& member : drawing_.Explode(object))
            Draw(member);
        return;
    }
    const Stroke stroke = StrokeOf(object);
    Draw(object, stroke);
    if (parcelLayers_[object.layer] && object.shape && object.IsClosed())
        AddName(object, stroke.color);
}

void ObjectPainter::Draw(const Object& object, const Stroke& stroke)
{
    if (object.type == ObjectKind::Block)
        for (const Object& member : drawing_.Explode(object))
            Draw(member, stroke);
    else if (IsEmpty(object.extent))
        return;
    else if (object.type == ObjectKind::Text)
        DrawText(object, stroke.color);
    else if (object.shape)
        AddShape(batches_[stroke], object);
    else
        AddPoint(batches_[stroke], Plan(object.position));
}

void ObjectPainter::Fill(const Object& object, const QColor& color)
{
    constexpr double kFar = 1e7; // pixels; the painter cuts whatever is nearer by itself
    if (!object.shape || !object.IsClosed())
        return;
    // The path fills by the odd-even rule, so a ring inside another one stays open as a hole.
    QPainterPath area;
    for (std::size_t path = 0; path < object.shape->PathCount(); ++path) {
        QPolygonF ring;
        for (const TGeoPoint3D& vertex : object.shape->Path(path))
            ring.append(viewport_.ToScreen(Plan(vertex)));
        area.addPolygon(ring);
    }
    // A shape that reaches further than this is left unfilled as a whole.
    if (QRectF(-kFar, -kFar, 2 * kFar, 2 * kFar).contains(area.controlPointRect()))
        painter_.fillPath(area, color);
}

void ObjectPainter::DrawLine(const TGeoPoint& from, const TGeoPoint& to, const Stroke& stroke)
{
    AddLine(batches_[stroke], viewport_.ToScreen(from), viewport_.ToScreen(to));
}

Stroke ObjectPainter::StrokeOf(const Object& object) const
{
    Stroke stroke = layerStrokes_[object.layer];
    // A width below 1 or a style of 0 means that the layer decides. Taking the minimum before the
    // cast keeps a huge width within the range of int: 2.7 becomes 2 and 40 becomes 12.
    if (object.lineWidth >= 1)
        stroke.width = static_cast<int>(std::min<float>(object.lineWidth, kWidestLine));
    if (object.lineStyle != 0)
        stroke.style = PenStyleOf(object.lineStyle);
    return stroke;
}

void ObjectPainter::AddLine(Batch& batch, const QPointF& from, const QPointF& to) const
{
    if (const auto part = Clipped({from, to}, canvas_))
        batch.lines.append(*part);
}

void ObjectPainter::AddPoint(Batch& batch, const TGeoPoint& point) const
{
    const QPointF at = viewport_.ToScreen(point);
    if (!canvas_.contains(at))
        return;
    // Above this scale crosses would run into each other, so a point becomes a dot. Below it the
    // cross keeps its size of 5 pixels at every zoom.
    if (viewport_.metresPerPixel > kCoarsestForCrosses)
        return batch.dots.append(at);
    for (const QPointF arm : {QPointF(kCrossArm, kCrossArm), QPointF(kCrossArm, -kCrossArm)})
        batch.lines.append({at - arm, at + arm});
}

void ObjectPainter::AddShape(Batch& batch, const Object& object) const
{
    const TDoubleRect& extent = object.extent;
    // At 2 metres per pixel, a shape whose longer side is under 3 metres becomes a single dot,
    // which saves walking its vertices.
    if (std::max(extent.MaxX - extent.MinX, extent.MaxY - extent.MinY) <
        kSmallestShape * viewport_.metresPerPixel) {
        if (const QPointF at = viewport_.ToScreen(Plan(object.position)); canvas_.contains(at))
            batch.dots.append(at);
        return;
    }
    for (std::size_t path = 0; path < object.shape->PathCount(); ++path) {
        const auto vertices = object.shape->Path(path);
        for (std::size_t i = 1; i < vertices.size(); ++i)
            AddLine(batch, viewport_.ToScreen(Plan(vertices[i - 1])), viewport_.ToScreen(Plan(vertices[i])));
        // The closing edge is added only if the path does not already end where it began.
        if (object.IsClosed() && !vertices.empty() && Plan(vertices.back()) != Plan(vertices.front()))
            AddLine(batch, viewport_.ToScreen(Plan(vertices.back())), viewport_.ToScreen(Plan(vertices.front())));
    }
}

void ObjectPainter::AddName(const Object& parcel, QRgb color)
{
    const TDoubleRect& extent = parcel.extent;
    // Both sides need 24 pixels. This cheap test comes first, since finding the widest stretch
    // walks every vertex.
    const QSizeF room = QSizeF(extent.MaxY - extent.MinY, extent.MaxX - extent.MinX) / viewport_.metresPerPixel;
    if (std::min(room.width(), room.height()) < kRoomForName || parcel.name.empty())
        return;
    const QString name = ToQt(parcel.name);
    const Stretch stretch = WidestStretch(*parcel.shape, (extent.MinX + extent.MaxX) / 2);
    // A name is shown whole or not at all. A stretch of 30 metres at 0.5 metres per pixel has room
    // for 60 pixels of text.
    if (painter_.fontMetrics().horizontalAdvance(name) > stretch.width / viewport_.metresPerPixel)
        return;
    // The box has no size, so centring without clipping puts the middle of the text on this point.
    if (const QPointF at = viewport_.ToScreen(stretch.middle); canvas_.contains(at))
        names_.push_back({QRectF(at, QSizeF(0, 0)), name, color});
}

void ObjectPainter::DrawText(const Object& object, QRgb color)
{
    const Inscription& inscription = *object.inscription;
    const double height = inscription.height / viewport_.metresPerPixel;
    const QPointF at = viewport_.ToScreen(Plan(object.position));
    // A generous bound for the length of the text, applied on all sides because it may run at any
    // angle. Ten characters of 20 pixels are still drawn when they start 200 pixels off the
    // canvas.
    const double reach = height * static_cast<double>(inscription.text.size());
    // The height test is written as a negation so that a height that is not a number fails it too.
    if (!(height >= kSmallestText && height <= kLargestText) || !std::isfinite(inscription.angle) ||
        !canvas_.adjusted(-reach, -reach, reach, reach).contains(at))
        return;

    // The font has one fixed size and the transform scales it, so that capitals come out exactly
    // as high as the inscription asks, including fractions of a pixel.
    QFont font = painter_.font();
    font.setPixelSize(kTextFontSize);
    const QFontMetricsF metrics(font);
    const QString text = ToQt(inscription.text);
    const double scale = height / metrics.capHeight();
    painter_.save();
    // The text is scaled first, then turned, then moved to its place. The angle is negated because
    // y grows downwards on the screen, where a positive rotation turns clockwise.
    painter_.setTransform(
        QTransform::fromTranslate(at.x(), at.y()).rotateRadians(-inscription.angle).scale(scale, scale), true);
    painter_.setFont(font);
    painter_.setPen(color);
    painter_.drawText(
        QPointF(inscription.anchor == TextAnchor::Centre ? -metrics.horizontalAdvance(text) / 2 : 0, 0), text);
    // AddName measures with the painter's font and the destructor paints with it, so the large
    // font and the transform must not remain.
    painter_.restore();
}

} // namespace mv::host
