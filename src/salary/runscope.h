#pragma once

#include "paylines.h"

#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace salary {

// What one run works on: the company, the period, the user and the clock, and the
// employee when the run is for one employee only.
struct RunScope
{
    QString compCode;
    QString unitCode; // the current unit: it enters the markers only
    int userId = 0;
    Period period;
    QDate today;
    QTime now;
    std::optional<QString> serial;

    bool oneEmployee() const { return serial.has_value(); }

    // A condition that keeps the run's employees, on a column that holds employee
    // serials, with its bound values. The run's reads fetch the inputs of all its
    // employees at once with it.
    QString employeeCondition(const QString &serialColumn) const;
    platform::Params employeeParams() const;
};

} // namespace salary
