#pragma once

#include "slips/statementscope.h"

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The bank statement of a salary period: per employee of the company the amount payable
// (earnings less deductions of the period's lines, in whole rupees), his department and
// bank account, with the total, as told to the bank. Every choice tests the employee's
// salary snapshot of the period, the classification in force for the run.
namespace slips {

inline const QString kBankTitle = QStringLiteral("Bank Statement");
inline const QString kAllUnits = QStringLiteral("ALL UNITS");
inline constexpr int kBankColumns = 7;

enum class VoucherChoice { None, Avoid, Include, Only };
enum class AccountChoice { None, With, Without };

struct BankRequest : StatementScope
{
    QString deptCode;                // "" for every department
    bool avoidDept = false;          // every department but deptCode
    VoucherChoice vouchers = VoucherChoice::None;
    AccountChoice accounts = AccountChoice::None;
};

struct BankEmployee
{
    QString empCode;
    QString name;
    QString account; // as it stands in the employee row now
    QString department;
    double amount = 0; // whole rupees
};

// The listed employees, by the snapshot's department, code and unit: those whose amount is
// above zero. An account number or a type missing from the snapshot counts as empty.
// Throws platform::DbError.
std::vector<BankEmployee> loadBankStatement(platform::Db &db, const BankRequest &request);

// The employees of the request that the statement leaves out, by their codes, in its order:
// those whose amount is not above zero, and those whose salary of the period wrote no line at
// all, who have nothing to pay (and no pay slip).
struct LeftOut
{
    QStringList notAboveZero;
    QStringList nothingToPay;

    bool empty() const { return notAboveZero.isEmpty() && nothingToPay.isEmpty(); }
};
// Throws platform::DbError.
LeftOut leftOutEmployees(platform::Db &db, const BankRequest &request);

// The empty statement: rows 1 to 4, the widths and the hidden marker column.
void layOutBankSheet(platform::Worksheet &sheet, const QString &compName,
                     const QString &unitName);

// Rows 1 and 2 written again (every build does this first).
void writeBankHeading(platform::Worksheet &sheet, const QString &compName,
                      const QString &unitText);

// The title for the month of the last day, the rows, the marked empty row and the total
// row, in place of what the sheet held from row 5 on. Returns the total row.
int writeBankStatement(platform::Worksheet &sheet, const std::vector<BankEmployee> &employees,
                       const QDate &lastDay);

} // namespace slips
