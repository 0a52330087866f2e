#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace mdlTarvelo {

// The next code of a counter for a New button: the counter row's value, or "" after
// the message kNumberSetupMissing (information icon) when the row is missing.
QString GetNumberSetup(const QString &counterId);

// The name of a publication, or "" after the message kProductMasterMissing.
QString GetProductName(const QString &productCode);

// Selects the whole text of a box, so that typing replaces it.
void SelectAllText(QLineEdit *box);

// Centres a child window in the main window's client area; only its position changes.
void CenterForm(QWidget *window);

// F2 of the report windows: shows the deduction entry window "frmDeductions" and
// begins a new entry through its public slot `CmNew_Click` (or a click of its New/Save
// button `CmNew` when it has no such slot). A new entry begins only when the window is
// in view mode (`CmNew` reads "New - F2"); with an entry under way the window is only
// brought to the front, so F2 in a report never saves a half-typed deduction. Nothing
// happens while no deduction window is registered.
void ShowNewDeduction();

inline const QString kDeductionWindow = QStringLiteral("frmDeductions");
inline const QString kNewCaption = QStringLiteral("New - F2");

} // namespace mdlTarvelo
