#pragma once

#include "companyrules.h"

#include <QDate>
#include <QString>

namespace salary {

// The salary of one employee of QM for a period: a fifth of the basic as DA, the DA from
// the price index, HRA and transport on both, ESI on the wage without the additions free
// of ESI (or the medical allowance), PF up to the ceiling, and overtime. The basic pay is
// the one the run's yearly raise left.
CompanyResult ComputeSalaryWageBoard(const CompanyInput &in);

// The yearly wage-board raise is due for a scale-paid employee with a scale, in the
// month of the scale date from the year after it on. Only the period's last day counts.
bool wageBoardRaiseDue(const QString &empType, const QDate &scaleDate, const QString &scaleCode,
                       const QDate &periodTo);

// A run of one scale-paid employee lets a positive held pay (emp_old_bp) go, setting it to 0, in
// a month other than that of his scale date, or when he has none: the pay is held for a run of
// the raise's own month again, which sets the pay back to it. Only the months are compared.
bool heldPayLetGo(const QString &empType, const QDate &scaleDate, double heldPay,
                  const QDate &periodTo);

// The raised pay: 2.5 % more, to the paisa with halves to the even paisa, at most the
// scale's maximum (0: no maximum). A pay above the maximum comes down to it.
double wageBoardRaise(double basic, double scaleMax);

} // namespace salary
