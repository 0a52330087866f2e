/*
 * Draws the program's emblem and two window backgrounds. drawEmblem() is shared: emblem() paints
 * it fully opaque onto a transparent image, and paintMainBackground() paints it at 10% opacity
 * behind faint text. drawEmblem() saves and restores the painter, so its opacity, pens and brushes
 * never leak into the caller's painting.
 */
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace shell::ui {

namespace {

// Every length is a fraction of r.width(), so the emblem fills a square `r`. The corner radius is
// 18% of the width.
void drawEmblem(QPainter &p, const QRectF &r, double opacity)
{
    p.save();
    p.setOpacity(opacity);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x3a, 0x7b, 0xc8));
    g.setColorAt(1, QColor(0x1c, 0x3f, 0x73));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    const double radius = r.width() * 0.18;
    p.drawRoundedRect(r, radius, radius);

    // A "V" drawn as two strokes, with a leaf over its right arm.
    const double w = r.width();
    QPainterPath v;
    v.moveTo(r.left() + w * 0.24, r.top() + w * 0.26);
    v.lineTo(r.left() + w * 0.50, r.top() + w * 0.76);
    v.lineTo(r.left() + w * 0.76, r.top() + w * 0.26);
    p.setPen(QPen(Qt::white, w * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);

    QPainterPath leaf;
    // The leaf starts at (0.70,0.30) of the width, near the top of the V's right arm at
    // (0.76,0.26), and two cubics close it back at its base.
    const QPointF base(r.left() + w * 0.70, r.top() + w * 0.30);
    leaf.moveTo(base);
    leaf.cubicTo(base + QPointF(w * 0.04, -w * 0.16), base + QPointF(w * 0.16, -w * 0.16),
                 base + QPointF(w * 0.18, -w * 0.20));
    leaf.cubicTo(base + QPointF(w * 0.18, -w * 0.06), base + QPointF(w * 0.10, w * 0.02), base);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8c, 0xd1, 0x6a));
    p.drawPath(leaf);
    p.restore();
}

} // namespace

QPixmap emblem(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawEmblem(p, QRectF(0, 0, size, size), 1.0);
    p.end();
    return QPixmap::fromImage(img);
}

void paintBackdrop(QPainter &p, const QRect &rect)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, QColor(0xf4, 0xf8, 0xfd));
    g.setColorAt(1, QColor(0xd9, 0xe5, 0xf3));
    p.fillRect(rect, g);
}

void paintMainBackground(QPainter &p, const QRect &rect)
{
    p.fillRect(rect, Qt::white);
    // The emblem is a third of the smaller side, capped at 220. For example, 900 by 600 gives 200,
    // while 90 by 90 gives 30, which is under 40, so only white is painted.
    const int size = std::min(220, std::min(rect.width(), rect.height()) / 3);
    if (size < 40)
        return;
    // The emblem's top is 0.65*size above the centre, so its own centre sits 0.15*size higher,
    // leaving room for the text below it.
    const QRectF mark(rect.center().x() - size / 2.0, rect.center().y() - size * 0.65, size,
                      size);
    drawEmblem(p, mark, 0.10);
    QFont f(QStringLiteral("Serif"), 28, QFont::Bold);
    f.setStyleHint(QFont::Serif);
    p.save();
    p.setFont(f);
    // Alpha 40 of 255 keeps the text faint.
    p.setPen(QColor(0x1c, 0x3f, 0x73, 40));
    p.drawText(QRectF(rect.left(), mark.bottom() + 10, rect.width(), 60), Qt::AlignHCenter,
               QStringLiteral("Velmarquetide"));
    p.restore();
}

} // namespace shell::ui
