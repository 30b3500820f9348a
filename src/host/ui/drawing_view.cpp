/*
 * Shows the map with its emphasised objects, temporary objects and running pick on top, and turns
 * mouse and keyboard input into panning, zooming and picked points. While followsExtent_ is set,
 * the view is refitted when the drawing outgrows it or the widget is resized; zooming, dragging or
 * starting a pick ends that. Run lends a caller's Pick to the event handlers for as long as it
 * waits. Handlers change state and ask for an update, and paintEvent draws from that state.
 */
#include "host/ui/drawing_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>

namespace mv::host {

namespace {

constexpr double kZoomPerNotch = 1.25;
constexpr double kNotch = 120;
constexpr double kLeastSurroundings = 10; // metres about an object that is zoomed to

// In pixels.
constexpr double kClosingDistance = 7;
constexpr double kRingRadius = 14;
constexpr int kNarrowestStrip = 60;

double SpanOf(const TDoubleRect& rect)
{
    return std::max(rect.MaxX - rect.MinX, rect.MaxY - rect.MinY);
}

TDoubleRect WithSurroundings(const TDoubleRect& rect)
{
    // An extent of 100 by 40 metres gets 50 more on each side; a single point gets the least, 10.
    return Grown(rect, std::max(SpanOf(rect) / 2, kLeastSurroundings));
}

// The widest strip of `whole` beside `cover`; all of it when they are apart, or when no strip is of any use.
QRect StripBeside(const QRect& cover, const QRect& whole)
{
    // A strip is as good as its shorter side. If a window covers the right 300 pixels of a 1000 by
    // 600 view, the strip on the left is about 700 by 600 and wins with 600, as the others are
    // next to nothing.
    const auto breadth = [](const QRect& strip) { return std::min(strip.width(), strip.height()); };
    const QRect widest = std::ranges::max({QRect(whole.topLeft(), QPoint(cover.left(), whole.bottom())),
                                           QRect(whole.topLeft(), QPoint(whole.right(), cover.top())),
                                           QRect(QPoint(cover.right(), whole.top()), whole.bottomRight()),
                                           QRect(QPoint(whole.left(), cover.bottom()), whole.bottomRight())},
                                          {}, breadth);
    return cover.intersects(whole) && breadth(widest) >= kNarrowestStrip ? widest : whole;
}

// A module's list of results floats above the view while its objects are shown.
QRect UncoveredPart(const QWidget& view)
{
    QRect part = view.rect();
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other->isVisible() && !other->isMinimized() && other->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            part = StripBeside(other->frameGeometry().translated(view.mapFromGlobal(QPoint())), part);
    return part;
}

} // namespace

DrawingView::DrawingView(const Drawing& drawing, QWidget* parent)
    : QWidget(parent), drawing_(drawing), picture_(drawing, [this] { update(); })
{
    setObjectName("drawingView");
    // The picture fills the whole widget with its background, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is down, and a pick could not
    // follow the mouse.
    setMouseTracking(true);
    setMinimumSize(240, 160);
}

void DrawingView::ZoomToExtent()
{
    followsExtent_ = true;
    viewport_.Fit(drawing_.Extent());
    update();
}

void DrawingView::ZoomTo(const Object& object)
{
    const TDoubleRect extent = drawing_.ExtentOf(object);
    if (IsEmpty(extent))
        return;
    followsExtent_ = false;
    viewport_.Fit(WithSurroundings(extent));
    update();
}

void DrawingView::BringIntoView(const Object& object)
{
    const TDoubleRect extent = drawing_.ExtentOf(object);
    const QRectF part = UncoveredPart(*this);
    // The uncovered part is treated as a small viewport of its own, at the present scale, so that
    // an object behind a floating window counts as out of view.
    Viewport seen{viewport_.ToMap(part.center()), viewport_.metresPerPixel, part.size().toSize()};
    if (IsEmpty(extent) || seen.Holds(extent))
        return;
    // Moving is tried first, and the scale changes only when the object does not fit at the
    // present one.
    seen.CentreOn(extent);
    if (!seen.Holds(extent))
        seen.Fit(WithSurroundings(extent));

    followsExtent_ = false;
    viewport_ = {seen.centre, seen.metresPerPixel, viewport_.size};
    // The centre just set is that of the whole widget, so the map is shifted to bring it to the
    // middle of the free part. With the left 700 of 1000 pixels free, the middles are at 350 and
    // 500, and the shift is -150.
    viewport_.Pan(part.center() - QRectF(rect()).center());
    update();
}

void DrawingView::DrawingChanged()
{
    picture_.Outdate();
    // Objects added within the visible area leave the map where it is.
    if (followsExtent_ && !viewport_.Holds(drawing_.Extent()))
        ZoomToExtent();
    update();
}

void DrawingView::DrawingReplaced()
{
    picture_.Discard();
    highlight_ = mark_ = std::nullopt;
    temporaries_.clear();
    // Only the size is carried over; the position and scale belonged to the old drawing.
    viewport_ = {.size = size()};
    ZoomToExtent();
}

void DrawingView::CompletePicture()
{
    picture_.Complete(viewport_, devicePixelRatio());
}

void DrawingView::SetHighlight(std::optional<Overlay> highlight)
{
    highlight_ = std::move(highlight);
    update();
}

void DrawingView::SetMark(std::optional<Overlay> mark)
{
    mark_ = std::move(mark);
    update();
}

void DrawingView::AddTemporary(Overlay temporary)
{
    temporaries_.push_back(std::move(temporary));
    update();
}

void DrawingView::ClearTemporaries()
{
    temporaries_.clear();
    update();
}

std::vector<TGeoPoint> DrawingView::Run(Pick& pick)
{
    const auto begin = [this](Pick* current) {
        pick_ = current;
        UpdateCursor();
        update();
    };
    // The pick belongs to the caller, so pick_ is cleared on every way out, also when Wait throws.
    // Otherwise later events would reach a pick that may be gone.
    const auto end = qScopeGuard([&] { begin(nullptr); });
    // The map must not move between two picks because a command has drawn beyond its edge.
    followsExtent_ = false;
    // The mouse may not have moved over the view lately, so its position is fetched for the first
    // paint of the pick.
    mouse_ = mapFromGlobal(QCursor::pos());
    begin(&pick);
    setFocus();
    return pick.Wait();
}

void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.Paint(painter, viewport_);
    painter.setRenderHint(QPainter::Antialiasing);
    // The highlight comes second so that it lies over the mark when both are on one object.
    for (const auto* overlay : {&mark_, &highlight_})
        if (*overlay)
            PaintEmphasis(painter, **overlay);

    ObjectPainter objects(painter, drawing_, viewport_);
    for (const auto& [object, color] : temporaries_)
        objects.Draw(object, {color, 2});
    if (pick_)
        pick_->Paint(objects, viewport_.ToMap(mouse_));
}

// Tinted and outlined, and ringed when it is too small for that to catch the eye.
void DrawingView::PaintEmphasis(QPainter& painter, const Overlay& overlay) const
{
    QColor tint(overlay.color);
    tint.setAlpha(60);
    ObjectPainter objects(painter, drawing_, viewport_);
    objects.Fill(overlay.object, tint);
    objects.Draw(overlay.object, {overlay.color, 3});

    const TDoubleRect extent = drawing_.ExtentOf(overlay.object);
    // The ring is for objects no larger than its radius: at 0.5 metres per pixel, 7 metres across
    // gets one and 8 does not.
    if (!Meet(extent, viewport_.Area()) || SpanOf(extent) > kRingRadius * viewport_.metresPerPixel)
        return;
    painter.setPen(QPen(QColor(overlay.color), 3));
    painter.setBrush(tint);
    painter.drawEllipse(viewport_.ToScreen({(extent.MinX + extent.MaxX) / 2, (extent.MinY + extent.MaxY) / 2}),
                        kRingRadius, kRingRadius);
}

void DrawingView::resizeEvent(QResizeEvent*)
{
    // The size must be set first, because the extent is fitted to it.
    viewport_.size = size();
    if (followsExtent_)
        ZoomToExtent();
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    followsExtent_ = false;
    // One notch forward, 120, zooms by 1.25 and two by 1.5625; one notch back gives 0.8. The
    // position under the mouse is passed along for the zoom.
    viewport_.Zoom(std::pow(kZoomPerNotch, event->angleDelta().y() / kNotch), event->position());
    update();
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    // Whether this press becomes a click or a drag is settled later, by how far the mouse moves
    // before the release.
    if (event->button() != Qt::RightButton)
        grip_ = event->position();
    else if (pick_)
        pick_->Cancel();
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    mouse_ = event->position();
    if (grip_ && (dragging_ || (mouse_ - *grip_).manhattanLength() >= QApplication::startDragDistance())) {
        dragging_ = true;
        followsExtent_ = false;
        // The grip stays at the press until the drag starts, so the first pan makes up the whole
        // distance, and from then on it follows the mouse. With a threshold of 10, a press at 100
        // and moves to 104, 111 and 115 pan by nothing, 11 and 4.
        viewport_.Pan(mouse_ - *std::exchange(grip_, mouse_));
        UpdateCursor();
    }
    if (dragging_ || pick_)
        update();
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before the grip and the drag are reset below, as it depends on both.
    const bool clicked = grip_ && !dragging_ && event->button() == Qt::LeftButton;
    grip_.reset();
    dragging_ = false;
    UpdateCursor();
    if (clicked && pick_)
        Click(event->position());
}

// The first click of the two has already given its point.
void DrawingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // No grip is set in this case, so the release that follows is not taken for another click.
    if (pick_ && event->button() == Qt::LeftButton)
        pick_->Close();
    else
        mousePressEvent(event);
}

void DrawingView::keyPressEvent(QKeyEvent* event)
{
    if (pick_ && event->key() == Qt::Key_Escape)
        pick_->Cancel();
    else if (pick_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        pick_->Close();
    else
        QWidget::keyPressEvent(event);
}

void DrawingView::Click(const QPointF& pixel)
{
    const std::vector<TGeoPoint>& points = pick_->Points();
    // Closing takes at least three points and adds none. The distance is measured on the screen,
    // so it feels the same at every scale: 5 pixels from the first point closes, 7 adds a point.
    if (points.size() > 2 && QLineF(viewport_.ToScreen(points.front()), pixel).length() < kClosingDistance)
        pick_->Close();
    else
        pick_->Add(viewport_.ToMap(pixel));
    mouse_ = pixel;
    update();
}

void DrawingView::UpdateCursor()
{
    // A drag during a pick shows the closed hand, and the cross returns on release.
    setCursor(dragging_ ? Qt::ClosedHandCursor : pick_ ? Qt::CrossCursor : Qt::ArrowCursor);
}

} // namespace mv::host
