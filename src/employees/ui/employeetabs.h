#pragma once

class QWidget;

namespace employees::ui {

// The "Personal Details" page of both employee windows: the communication and permanent
// addresses (frames Frame3 and Frame4), the emergency contact (Frame5) and the family
// (Frame6), laid out over the window's own boxes, found by name.
QWidget *personalDetailsPage(QWidget &window);

} // namespace employees::ui
