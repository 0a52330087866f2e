#pragma once

class QGroupBox;
class QLayout;
class QWidget;

namespace employees::ui {

// The "Personal Details" page of both employee windows: the communication and permanent
// addresses (frames Frame3 and Frame4), the emergency contact (Frame5) and the family
// (Frame6), laid out over the window's own boxes, found by name.
QWidget *personalDetailsPage(QWidget &window);

// The older employee window shows "Rs" after the pay amounts and "%" after the
// additional PF rate; the employee form shows the amounts alone.
enum class AmountUnits { Hidden, Shown };

// The top of "Other Details": PAN, PF, bank and ESI numbers with the PF ticks.
QLayout *statutoryNumbers(QWidget &window);
// "Salary Addition Details" (Frame8): the pay amounts over the additions grid.
QGroupBox *additionsFrame(QWidget &window, AmountUnits units);
// "Salary Deduction Details" (Frame7): the ESI, PF and fund ticks over the deductions grid.
QGroupBox *deductionsFrame(QWidget &window, AmountUnits units);

} // namespace employees::ui
