#pragma once

#include "slips/statementscope.h"

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The professional-tax statement of a company for a range of dates: per liable employee
// the wages (basic pay and DA) of the salary lines lying wholly inside the range, and the
// tax of the band the wages fall in.
namespace slips {

inline const QString kPTaxTitle = QStringLiteral("Statement of Professional Tax");
inline constexpr int kPTaxColumns = 8;
inline constexpr int kPTaxFirstRow = 5;

// The tax of the band holding `wages` (whole rupees, both bounds inclusive); none under
// 12000.
std::optional<double> professionalTax(double wages);

// Every liable employee unless one is given.
using PTaxRequest = StatementScope;

struct PTaxEmployee
{
    QString empCode;
    QString serial;
    QString name;
    QString designation;
    double wages = 0; // the sum of the lines, before rounding
};

// The liable active employees of the company with their wages, by name. Throws
// platform::DbError.
std::vector<PTaxEmployee> loadPTaxStatement(platform::Db &db, const PTaxRequest &request);

// The empty statement: rows 1 to 4 and the widths.
void layOutPTaxSheet(platform::Worksheet &sheet, const QString &compName,
                     const QString &unitName);

// Rows 1 to 3 for the From date's month, then the employee rows from row 5 and the totals
// two rows below the last, in place of what the sheet held from row 5 on. The wages show
// rounded half to even, and the band follows the wages as shown. `written` is told each
// row once it is written. Returns the totals row.
int writePTaxStatement(platform::Worksheet &sheet, const std::vector<PTaxEmployee> &employees,
                       const QString &compName, const QString &unitName, const QDate &from,
                       const std::function<void(int)> &written = {});

} // namespace slips
