/*
 * Draws the map into an off-screen image, a slice at a time, so that the window stays responsive.
 * Paint shows the last finished frame and starts a new one when the viewport or revision no longer
 * matches. The timer then calls DrawSlice until the frame is done and takes the old one's place,
 * and the callback asks for another paint. Complete does the same work in one go, without the
 * callback.
 */
#include "host/ui/drawing_picture.h"

#include "host/ui/object_painter.h"

#include <QElapsedTimer>

namespace mv::host {

namespace {

constexpr int kSliceMs = 12;
constexpr std::size_t kObjectsPerBatch = 2048;
constexpr std::size_t kMostSmoothObjects = 20'000;
constexpr double kTextReach = 200;  // pixels; a text is found by its position alone
constexpr double kMostStretch = 64; // beyond it, the old image says nothing

} // namespace

DrawingPicture::DrawingPicture(const Drawing& drawing, std::function<void()> onNewImage)
    : drawing_(drawing), onNewImage_(std::move(onNewImage))
{
    QObject::connect(&slices_, &QTimer::timeout, [this] {
        DrawSlice();
        if (!next_)
            onNewImage_();
    });
}

void DrawingPicture::Paint(QPainter& painter, const Viewport& viewport)
{
    // A frame under way is finished first, or a steady drag would never see one.
    if (!next_ && !IsCurrent(viewport)) {
        Begin(viewport, painter.device()->devicePixelRatio());
        // The first slice is drawn at once, so a small drawing is up to date within this very
        // paint.
        DrawSlice();
    }
    painter.fillRect(QRect({}, viewport.size), kBackground);
    if (!shown_)
        return;
    const TDoubleRect area = shown_->viewport.Area();
    // From 2 metres per pixel to 1 the stretch is 2, and the old image is painted at twice its
    // size.
    const double stretch = shown_->viewport.metresPerPixel / viewport.metresPerPixel;
    if (!Meet(area, viewport.Area()) || stretch > kMostStretch)
        return;
    // X runs up the screen and Y to the right, so the top left corner has the greatest X and the
    // least Y.
    const QPoint corner = viewport.ToScreen({area.MaxX, area.MinY}).toPoint();
    painter.drawImage(QRectF(corner, QSizeF(shown_->viewport.size) * stretch), shown_->image);
}

void DrawingPicture::Complete(const Viewport& viewport, double pixelRatio)
{
    // Begin drops any frame under way, which may be for another viewport or revision.
    if (!IsCurrent(viewport))
        Begin(viewport, pixelRatio);
    while (next_)
        DrawSlice();
}

void DrawingPicture::Discard()
{
    // The timer has to stop along with next_, which DrawSlice uses without a check.
    slices_.stop();
    next_.reset();
    shown_.reset();
}

bool DrawingPicture::IsCurrent(const Viewport& viewport) const
{
    return shown_ && shown_->viewport == viewport && shown_->revision == revision_;
}

void DrawingPicture::Begin(const Viewport& viewport, double pixelRatio)
{
    // The revision is noted at the start, so a change while the slices run leaves the finished
    // frame out of date and the next Paint begins again.
    next_ = {viewport, revision_, QImage(viewport.size * pixelRatio, QImage::Format_RGB32)};
    next_->image.setDevicePixelRatio(pixelRatio);
    next_->image.fill(kBackground);
    const TDoubleRect area = Grown(viewport.Area(), kTextReach * viewport.metresPerPixel);
    drawing_.Find({&area}, handles_);
    drawn_ = 0;
    slices_.start();
}

void DrawingPicture::DrawSlice()
{
    QElapsedTimer clock;
    clock.start();
    QPainter painter(&next_->image);
    painter.setRenderHint(QPainter::Antialiasing, handles_.size() <= kMostSmoothObjects);
    // The clock is read between batches only: 5000 objects go in batches of 2048, 2048 and 904,
    // and a slice can overrun by one batch.
    while (drawn_ < handles_.size() && !clock.hasExpired(kSliceMs)) {
        ObjectPainter objects(painter, drawing_, next_->viewport);
        for (const std::size_t end = std::min(drawn_ + kObjectsPerBatch, handles_.size()); drawn_ < end; ++drawn_)
            objects.Draw(drawing_[handles_[drawn_]]);
    }
    // The painter works on the image inside next_, so it must end before that frame is moved.
    painter.end();
    if (drawn_ == handles_.size()) {
        slices_.stop();
        shown_ = std::exchange(next_, std::nullopt);
    }
}

} // namespace mv::host
