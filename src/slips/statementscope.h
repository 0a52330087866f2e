#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace slips {

// Whom the bank and professional-tax statements list: the company's employees over the
// dates, narrowed to one employee and to one unit when they are given.
struct StatementScope
{
    QString compCode;
    QDate from;
    QDate to;
    QString employeeSerial;          // "" for every employee the statement lists
    std::optional<QString> unitCode; // none for every unit; "" matches nobody
};

} // namespace slips
