#pragma once

#include "host/ui/drawing_picture.h"
#include "host/ui/pick.h"

#include <QWidget>

namespace mv::host {

// The drawing on the screen: dragging pans it, the wheel zooms it, and clicks answer a pick.
class DrawingView final : public QWidget {
public:
    // An object that is shown over the drawing.
    struct Overlay {
        Object object;
        QRgb color;
    };

    explicit DrawingView(const Drawing& drawing, QWidget* parent = nullptr);

    const Viewport& GetViewport() const { return viewport_; }
    void ZoomToExtent();
    void ZoomTo(const Object& object);
    // Leaves the view as it is when the object can be seen there.
    void BringIntoView(const Object& object);

    void DrawingChanged();
    void DrawingReplaced();
    // For a picture of the window, which cannot wait for the drawing to arrive in slices.
    void CompletePicture();

    void SetHighlight(std::optional<Overlay> highlight);
    void SetMark(std::optional<Overlay> mark);
    void AddTemporary(Overlay temporary);
    void ClearTemporaries();

    std::vector<TGeoPoint> Run(Pick& pick);
    // Null when none is under way.
    Pick* CurrentPick() const { return pick_; }

private:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void PaintEmphasis(QPainter& painter, const Overlay& overlay) const;
    void Click(const QPointF& pixel);
    void UpdateCursor();

    const Drawing& drawing_;
    Viewport viewport_;
    bool followsExtent_ = true; // until the user, or a command, chooses what to look at
    DrawingPicture picture_;

    std::optional<Overlay> highlight_;
    std::optional<Overlay> mark_;
    std::vector<Overlay> temporaries_;

    Pick* pick_ = nullptr;
    QPointF mouse_;
    std::optional<QPointF> grip_; // where a held button last moved the drawing to
    bool dragging_ = false;
};

} // namespace mv::host
