/*
 * Draws the icons in code from polygons, rectangles and lines, so that they need no image files.
 * Each icon function hands Drawn a lambda, which Drawn runs once for each size on a fresh painter.
 * A figure may therefore leave the pen or the transform changed, but has to set a pen itself if it
 * wants outlines.
 */
#include "host/ui/icons.h"

#include <QPainter>

namespace mv::host {

namespace {

constexpr int kGrid = 32;
constexpr QRgb kInk = 0x37474F;

// The figures are drawn on a grid of 32, at each size that the window uses.
QIcon Drawn(void (*draw)(QPainter&))
{
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // One grid unit is half a pixel at size 16 and two pixels at size 64.
        painter.setWindow(0, 0, kGrid, kGrid);
        painter.setPen(Qt::NoPen);
        draw(painter);
        // The pixmap must not be handed on while a painter is still active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void Fill(QPainter& painter, QRgb color, const QPolygon& outline)
{
    painter.setBrush(QColor(color));
    painter.drawPolygon(outline);
}

} // namespace

QIcon OpenIcon()
{
    return Drawn([](QPainter& painter) {
        Fill(painter, 0xD9962B, {{{2, 6}, {12, 6}, {14, 9}, {26, 9}, {26, 27}, {2, 27}}});
        Fill(painter, 0xF7C55C, {{{8, 14}, {31, 14}, {26, 27}, {2, 27}}});
    });
}

QIcon SaveIcon()
{
    return Drawn([](QPainter& painter) {
        Fill(painter, 0x2F6FBF, {{{4, 4}, {24, 4}, {28, 8}, {28, 28}, {4, 28}}});
        painter.fillRect(10, 4, 12, 8, QColor(0xDCE8F7));
        painter.fillRect(18, 6, 2, 4, QColor(0x2F6FBF));
        painter.fillRect(8, 16, 16, 10, Qt::white);
    });
}

QIcon ExtentIcon()
{
    return Drawn([](QPainter& painter) {
        Fill(painter, 0x7CB87F, {{{9, 11}, {20, 8}, {24, 20}, {12, 24}}});
        painter.setPen(QPen(QColor(kInk), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // With the origin in the middle, one corner bracket turned four times by 90 degrees makes
        // the frame, which reaches from 16 - 13 = 3 to 16 + 13 = 29 on the grid.
        painter.translate(kGrid / 2, kGrid / 2);
        for (int corner = 0; corner < 4; ++corner, painter.rotate(90))
            painter.drawPolyline(QPolygon({{-13, -6}, {-13, -13}, {-6, -13}}));
    });
}

} // namespace mv::host
