/*
 * Serves the shared images by index: an installed source answers every index, and without one the
 * two tick-list pictures are drawn here.
 */
#include "imagelist.h"

#include <QPainter>
#include <QPixmap>

namespace platform {

namespace {

std::function<QIcon(int)> &installed()
{
    // A function-local static, made on first use, holds the one installed source.
    static std::function<QIcon(int)> source;
    return source;
}

QIcon drawn(int index)
{
    // Other indexes give an empty icon until a source is installed.
    if (index != ImageList::kChosen && index != ImageList::kNotChosen)
        return QIcon();
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(5, 5, 22, 22);
    if (index == ImageList::kChosen) {
        p.setPen(QPen(QColor(0, 128, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(9, 16), QPoint(14, 22), QPoint(24, 9)}));
    }
    return QIcon(pixmap);
}

} // namespace

QIcon ImageList::image(int index)
{
    const auto &source = installed();
    // An installed source answers every index, 12 and 13 included.
    return source ? source(index) : drawn(index);
}

void ImageList::install(std::function<QIcon(int)> source)
{
    installed() = std::move(source);
}

} // namespace platform
