#pragma once

#include "reports/employees/headcount.h"

#include <QString>

namespace reports::employees::ui {

// The window that a figure of the head-count summary drills down into. It is registered
// by name with platform::Windows and takes the hand-over through this interface.
inline const QString kSplitUpWindow = QStringLiteral("frmrptSalarySplitup");
inline const QString kSplitUpMissing =
    QStringLiteral("The salary split-up window is not available.   ");

class SplitUpTarget
{
public:
    virtual ~SplitUpTarget() = default;
    // Shows the split-up of the handed-over employees and period.
    virtual void GetValues(const SplitUpHandOver &values) = 0;
};

// Shows the registered split-up window and hands the values over. When no such window is
// registered, or it takes no hand-over, says so (kSplitUpMissing) and answers false.
bool handOverToSplitUp(const SplitUpHandOver &values);

} // namespace reports::employees::ui
