#pragma once

#include "host/drawing/drawing.h"
#include "host/ui/viewport.h"

#include <QImage>
#include <QTimer>

#include <functional>
#include <optional>

class QPainter;

namespace mv::host {

// The drawing as an image. A large one takes longer to draw than a user will wait for the mouse, so the next
// image is drawn in slices between events, while the last one is moved and stretched to stand in for it.
class DrawingPicture {
public:
    DrawingPicture(const Drawing& drawing, std::function<void()> onNewImage);

    // Paints the best there is, and sets about a better one when that is out of date.
    void Paint(QPainter& painter, const Viewport& viewport);
    // Returns when the image is up to date.
    void Complete(const Viewport& viewport, double pixelRatio);

    // The drawing has changed, or is another one altogether.
    void Outdate() { ++revision_; }
    void Discard();

private:
    struct Frame {
        Viewport viewport;
        int revision;
        QImage image;
    };

    bool IsCurrent(const Viewport& viewport) const;
    void Begin(const Viewport& viewport, double pixelRatio);
    void DrawSlice();

    const Drawing& drawing_;
    std::function<void()> onNewImage_;
    int revision_ = 0;
    std::optional<Frame> shown_;
    std::optional<Frame> next_;
    std::vector<Handle> handles_; // of the next frame
    std::size_t drawn_ = 0;
    QTimer slices_;
};

} // namespace mv::host
