#pragma once

#include "reports/ticklists.h"

#include <QString>

namespace reports {

// An employee's CUG numbers, as the head-count summary counts them and its drill-down
// lists them: rows of the shared telephone register `tarvelo.acc_telnomaster` whose
// `tel_sub_code` is the employee's serial, in use (`tel_status` 0), of this provider and
// this service, whatever their `tel_flag`. The monthly inputs' mobile-number list reads
// another provider's numbers of the same register (inputs::companyMobileCondition); the
// two must not be mixed up, or a drill-down lists other people than its figure counted.
inline const QString kCugProvider = QStringLiteral("PSPTVM0000002");
inline const QString kCugService = QStringLiteral("PSRTVM0000001");

// The condition on `tarvelo.acc_telnomaster` for a join (no leading "and"), with its
// bound values.
SqlCondition cugNumberCondition();

} // namespace reports
