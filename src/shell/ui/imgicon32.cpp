/*
 * Draws the main window's thirteen pictures with QPainter: each is vector shapes in a 32 by 32
 * space, painted onto a transparent image of kImageSize pixels. image() checks the index, has
 * draw() run the matching helper or helpers on first request, and keeps the finished QImage in a
 * function-static hash, so later calls only convert it to a pixmap. icon() wraps image(), and
 * tickIcon() maps a tick-list value onto images 12 and 13. All helpers share the palette below and
 * pen(). Each helper sets its own pen and brush, and shapes drawn later paint over earlier ones.
 */
#include "imgicon32.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace shell::ui {

namespace {

const QColor kInk(0x2b, 0x3a, 0x55);
const QColor kBlue(0x2f, 0x6f, 0xb5);
const QColor kLight(0xe8, 0xf0, 0xfa);
const QColor kGreen(0x2e, 0x8b, 0x3e);
const QColor kRed(0xc0, 0x39, 0x2b);
const QColor kGold(0xe0, 0xa8, 0x20);

// Round caps and joins soften the ends of the short strokes at this size; the width defaults to 2.
QPen pen(const QColor &c, double w = 2.0)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The head is a circle of radius 4.5*scale centred 6*scale above `at`. The body is a closed curve
// from 8*scale left to 8*scale right at 9*scale below `at`, arching up toward 1*scale above it.
// For example, at (11,16) with scale 0.9 the head centre is (11,10.6) with radius 4.05, and the
// body spans x 3.8 to 18.2 with its base at y 24.1.
void person(QPainter &p, QPointF at, double scale, const QColor &fill)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(fill);
    p.drawEllipse(QPointF(at.x(), at.y() - 6 * scale), 4.5 * scale, 4.5 * scale);
    QPainterPath body;
    body.moveTo(at.x() - 8 * scale, at.y() + 9 * scale);
    body.cubicTo(at.x() - 8 * scale, at.y() - 1 * scale, at.x() + 8 * scale,
                 at.y() - 1 * scale, at.x() + 8 * scale, at.y() + 9 * scale);
    body.closeSubpath();
    p.drawPath(body);
}

// The red strip is drawn over the top 6 pixels of the page, and the two rings run from y 3 to 8
// across its upper edge. The grid has 3 rows by 4 columns of 3 by 2.5 cells, at x 7, 12, 17, 22
// and y 15, 19, 23.
void calendar(QPainter &p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 6, 24, 22), 2, 2);
    p.setBrush(kRed);
    p.drawRect(QRectF(4, 6, 24, 6));
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(10, 3), QPointF(10, 8));
    p.drawLine(QPointF(22, 3), QPointF(22, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(7 + c * 5, 15 + r * 4, 3, 2.5));
    }
}

// Three 18 by 8 ellipses stacked upward at y 20, 15 and 10, so each one drawn overlaps the one
// below it.
void coins(QPainter &p)
{
    p.setPen(pen(QColor(0x8a, 0x62, 0x0a), 1.2));
    p.setBrush(kGold);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(3, 20 - i * 5, 18, 8));
}

// A 15-pixel disc in the lower right, drawn over whatever the case has already painted. The white
// bar crosses its centre (23.5,21.5). With `plus` a vertical bar makes it a plus, otherwise it
// stays a minus.
void badge(QPainter &p, const QColor &colour, bool plus)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(16, 14, 15, 15));
    p.setPen(pen(Qt::white, 2.5));
    p.drawLine(QPointF(19.5, 21.5), QPointF(27.5, 21.5));
    if (plus)
        p.drawLine(QPointF(23.5, 17.5), QPointF(23.5, 25.5));
}

void clock(QPainter &p)
{
    p.setPen(pen(kInk, 1.8));
    p.setBrush(kLight);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(pen(kInk, 1));
    // Each tick is drawn in a frame rotated h*30 degrees about the centre (16,16), giving 12 ticks
    // from radius 9 to 11. restore() drops the transform, so the hands below use plain
    // coordinates.
    for (int h = 0; h < 12; ++h) {
        p.save();
        p.translate(16, 16);
        p.rotate(h * 30);
        p.drawLine(QPointF(0, -11), QPointF(0, -9));
        p.restore();
    }
    // The red hand points straight up, with length 8; the ink hand runs toward (22,19).
    p.setPen(pen(kRed, 2.2));
    p.drawLine(QPointF(16, 16), QPointF(16, 8));
    p.setPen(pen(kInk, 2.2));
    p.drawLine(QPointF(16, 16), QPointF(22, 19));
}

// The crescent is the part of the 20-pixel disc outside the ellipse offset up and right. The two
// small dots use the same brush.
void moon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x2d, 0x50));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    QPainterPath disc;
    disc.addEllipse(QRectF(6, 6, 20, 20));
    QPainterPath bite;
    bite.addEllipse(QRectF(12, 3, 18, 18));
    p.setBrush(QColor(0xf5, 0xd7, 0x6e));
    p.drawPath(disc.subtracted(bite));
    p.drawEllipse(QPointF(24, 24), 1.5, 1.5);
    p.drawEllipse(QPointF(26, 9), 1.2, 1.2);
}

// Five rows 4.5 pixels apart, from y 8 to 26. The pen is set twice per row because the blue dash
// and the ink line alternate.
void list(QPainter &p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 3, 22, 26));
    for (int i = 0; i < 5; ++i) {
        p.setPen(pen(kBlue, 1.6));
        p.drawLine(QPointF(9, 8 + i * 4.5), QPointF(11, 8 + i * 4.5));
        p.setPen(pen(kInk, 1.6));
        p.drawLine(QPointF(13, 8 + i * 4.5), QPointF(23, 8 + i * 4.5));
    }
}

void building(QPainter &p)
{
    p.setPen(pen(kInk, 1.4));
    p.setBrush(QColor(0xb8, 0xc7, 0xdc));
    p.drawRect(QRectF(5, 6, 14, 23));
    p.setBrush(QColor(0xd5, 0xdf, 0xec));
    p.drawRect(QRectF(19, 13, 9, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    for (int r = 0; r < 5; ++r) {
        p.drawRect(QRectF(8, 9 + r * 4, 3, 2.5));
        p.drawRect(QRectF(13, 9 + r * 4, 3, 2.5));
    }
    for (int r = 0; r < 3; ++r)
        p.drawRect(QRectF(22, 16 + r * 4, 3, 2.5));
}

// A globe with a meridian ellipse and an equator, with a green arrow whose stem spans x 13 to 19
// from y 12 and whose tip is at (16,29).
void update(QPainter &p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(kLight);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(pen(kBlue, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    QPolygonF arrow;
    arrow << QPointF(13, 12) << QPointF(19, 12) << QPointF(19, 20) << QPointF(24, 20)
          << QPointF(16, 29) << QPointF(8, 20) << QPointF(13, 20);
    p.drawPolygon(arrow);
}

void swap(QPainter &p)
{
    p.setPen(pen(kBlue, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(5, 11), QPointF(25, 11));
    p.drawLine(QPointF(19, 5), QPointF(25, 11));
    p.drawLine(QPointF(19, 17), QPointF(25, 11));
    p.setPen(pen(kGreen, 2.6));
    p.drawLine(QPointF(27, 22), QPointF(7, 22));
    p.drawLine(QPointF(13, 16), QPointF(7, 22));
    p.drawLine(QPointF(13, 28), QPointF(7, 22));
}

void exitDoor(QPainter &p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(QColor(0xa0, 0x6a, 0x3c));
    p.drawRect(QRectF(6, 3, 14, 26));
    p.setBrush(QColor(0xf0, 0xd0, 0x90));
    p.drawEllipse(QPointF(17, 16), 1.3, 1.3);
    p.setPen(pen(kRed, 2.6));
    p.drawLine(QPointF(16, 16), QPointF(29, 16));
    p.drawLine(QPointF(24, 11), QPointF(29, 16));
    p.drawLine(QPointF(24, 21), QPointF(29, 16));
}

void box(QPainter &p, bool ticked)
{
    p.setPen(pen(kInk, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 6, 20, 20), 2.5, 2.5);
    if (ticked) {
        p.setPen(pen(kGreen, 3.2));
        p.drawLine(QPointF(10, 16), QPointF(15, 21));
        p.drawLine(QPointF(15, 21), QPointF(23, 10));
    }
}

// Picture 1 is drawn inline: a card, a person and three text lines. Cases 3, 4 and 7 combine
// helpers, and the second paints over the first. Any other index draws nothing.
void draw(int index, QPainter &p)
{
    switch (index) {
    case 1: {
        p.setPen(pen(kInk, 1.4));
        p.setBrush(kLight);
        p.drawRoundedRect(QRectF(2, 5, 28, 22), 3, 3);
        person(p, QPointF(11, 16), 0.9, kBlue);
        p.setPen(pen(kInk, 1.6));
        p.drawLine(QPointF(20, 12), QPointF(27, 12));
        p.drawLine(QPointF(20, 17), QPointF(27, 17));
        p.drawLine(QPointF(20, 22), QPointF(25, 22));
        break;
    }
    case 2: calendar(p); break;
    case 3: coins(p); badge(p, kGreen, true); break;
    case 4: coins(p); badge(p, kRed, false); break;
    case 5: clock(p); break;
    case 6: moon(p); break;
    case 7: list(p); person(p, QPointF(23, 21), 0.65, kGreen); break;
    case 8: building(p); break;
    case 9: update(p); break;
    case 10: swap(p); break;
    case 11: exitDoor(p); break;
    case 12: box(p, true); break;
    case 13: box(p, false); break;
    default: break;
    }
}

} // namespace

QPixmap image(int index)
{
    // Images, not pixmaps, are kept: they may outlive the application object.
    static QHash<int, QImage> cache;
    // Out-of-range indexes return before the cache is touched, so only 1 to 13 are ever stored.
    if (index < 1 || index > kImageCount)
        return QPixmap();
    auto it = cache.find(index);
    if (it == cache.end()) {
        // The image is filled transparent first, so every pixel a picture leaves unpainted stays
        // clear.
        QImage img(kImageSize, kImageSize, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(index, p);
        // The painter is ended before the image is stored, so the hash holds the finished drawing.
        p.end();
        it = cache.insert(index, img);
    }
    return QPixmap::fromImage(*it);
}

QIcon icon(int index)
{
    return QIcon(image(index));
}

// Value 0 gives icon 12 (the tick) and value 1 gives icon 13 (the empty box).
QIcon tickIcon(int value)
{
    return icon(value + 12);
}

} // namespace shell::ui
