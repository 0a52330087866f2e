#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;

namespace shell::ui {

// The program's emblem, drawn at the given size (the pictures of the splash and the
// sign-in window).
QPixmap emblem(int size);

// The soft backdrop of the company and unit choice.
void paintBackdrop(QPainter &painter, const QRect &rect);

// The main window's background: white with a faint emblem in the middle.
void paintMainBackground(QPainter &painter, const QRect &rect);

} // namespace shell::ui
