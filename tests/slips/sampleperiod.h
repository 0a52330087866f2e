#pragma once

#include <QDate>
#include <QString>

// April 2026 of company QM (and one QN employee) as the salary run left it, for the slip
// tests. E0001 to E0003 are posted to TVM; E0004 has moved to CRP since the run; E0005 is
// voucher-paid; E0006 was disabled after the run; E0007 belongs to QN; E0008's snapshot
// names a department the master lacks. E0001 also has a line of a remuneration head, an
// employer ESI share and a line of March; E0002 has two employer PF shares.
namespace sampleperiod {

inline const QDate kFrom{2026, 4, 1};
inline const QDate kTo{2026, 4, 30};

void seed();

// The same period read by the remuneration slip: every pay head marked for it but H.R.A, and a
// ninth employee, E0009 "JOSE D'SOUZA" of QM and TVM, whose net pay is 1131.50.
void seedRemuneration();

// The displayed code of a serial of the period.
QString codeOf(const QString &serial);

} // namespace sampleperiod
