#pragma once

#include "reports/reportkeys.h"

#include <functional>

class QWidget;

namespace platform {
class FormKeys;
}

namespace reports::ui {

// Gives a report window the keys of its row of reports::reportKeyTable(). The window
// sees them before any of its controls, whatever has the focus. `show` is what the Show
// button does, `close` what the Close button does; F2 opens a new deduction entry
// (mdlTarvelo::ShowNewDeduction). Keys the row passes on are left to the controls.
// Returns nullptr when the row answers no key.
platform::FormKeys *installReportKeys(QWidget *window, ReportWindow which,
                                      std::function<void()> show, std::function<void()> close);

} // namespace reports::ui
