#pragma once

#include <QIcon>
#include <QPixmap>

namespace shell::ui {

// The main window's image list: images 1 to 11 are the toolbar's, 12 the tick of a
// chosen row and 13 the box of a row not chosen in the report windows' tick lists.
constexpr int kImageCount = 13;
constexpr int kImageSize = 32;

// Image `index` (1 to 13); a null pixmap outside that range.
QPixmap image(int index);
QIcon icon(int index);

// The tick picture of a tick-list row: value 0 = chosen (image 12), 1 = not chosen
// (image 13).
QIcon tickIcon(int value);

} // namespace shell::ui
