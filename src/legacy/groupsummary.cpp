/*
 * Builds the group head-count report. countRequest turns the window's request into a count of
 * active employees per unit and group. groupSummaryStatement shows that count as a statement and
 * loadGroupSummary runs it. groupLayout turns the ticked groups into columns, setUpGroupSheet
 * prepares the empty sheet for that layout, and writeGroupSummary then fills it with the figures,
 * so both must be given the same layout. The joining dates and the status flags reach only the
 * title.
 */
#include "legacy/groupsummary.h"

#include "platform/format.h"
#include "reports/employees/employeelist.h"

#include <algorithm>

namespace legacy {

namespace {

using reports::employees::SummaryLayout;

const QString kRowFont = QStringLiteral("Courier New");
const platform::Rgb kRed{255, 0, 0};

// Both the statement and the load go through this one mapping, so the statement shown and the rows
// counted are built from the same request.
reports::employees::SummaryRequest countRequest(const GroupSummaryRequest &request)
{
    // The count by group of the active employees, whatever the status boxes say (they
    // shape the title only), with no designation, type or group condition: the groups
    // decide the columns, not the rows counted.
    reports::employees::SummaryRequest r;
    r.active = true;
    r.units = request.units;
    r.permittedUnits = request.permittedUnits;
    r.companies = request.companies;
    r.departments = request.departments;
    r.products = request.products;
    r.grouping = reports::employees::SummaryGrouping::Group;
    r.kind = reports::employees::SummaryKind::Count;
    return r;
}

} // namespace

QString groupSummaryTitle(const GroupSummaryRequest &request)
{
    // A From date, or no To date, gets the employee list's ordinary title. Only a To date without
    // a From date takes the "Upto" form below, so joinedTo is dereferenced only when it is set.
    if (request.joinedFrom || !request.joinedTo)
        return reports::employees::listTitle(request.joinedFrom, request.joinedTo, request.active,
                                             request.inactive);
    // Up to a date only: the From picker's date is named too, whether its box is ticked or not.
    const QString from = request.shownFrom ? platform::gridDate(*request.shownFrom) : QString();
    return QStringLiteral("Employee List With D.O.J  Upto ") + from + QStringLiteral(" To ")
           + platform::gridDate(*request.joinedTo)
           + reports::employees::workingStateNote(request.active, request.inactive);
}

reports::SqlCondition groupSummaryStatement(const GroupSummaryRequest &request)
{
    return reports::employees::summaryStatement(countRequest(request));
}

std::vector<reports::employees::SummaryFigure> loadGroupSummary(platform::Db &db,
                                                                const GroupSummaryRequest &request)
{
    return reports::employees::loadSummary(db, countRequest(request));
}

SummaryLayout groupLayout(const reports::TickEntries &tickedGroups)
{
    return SummaryLayout(tickedGroups, reports::employees::SummaryGrouping::Group,
                         reports::employees::SummaryKind::Count);
}

void setUpGroupSheet(platform::Worksheet &sheet, const SummaryLayout &layout)
{
    reports::employees::setUpSummarySheet(sheet, layout);
    // Group columns start at column 3, after the two leading columns. A group named "Staff" gets
    // width 5, and an empty name still gets width 1.
    int c = 3;
    for (const shell::CodeName &g : layout.headings())
        sheet.setColWidthChars(c++, double(std::max<qsizetype>(g.name.size(), 1)));
    sheet.setFrozen(SummaryLayout::kHeadingRow, 0);
}

reports::employees::SummaryRows writeGroupSummary(platform::Worksheet &sheet,
                                                  const SummaryLayout &layout,
                                                  const GroupSummaryRequest &request,
                                                  const std::vector<reports::employees::SummaryFigure> &figures)
{
    sheet.setText(1, 1, QStringLiteral("Company  : ") + request.companies.join(QStringLiteral(", ")));
    sheet.setText(2, 1, QStringLiteral("Units  : ") + request.units.join(QStringLiteral(", ")));
    sheet.setText(5, 1, groupSummaryTitle(request));

    // Placing the figures decides the unit rows and the total row, so the fonts, formats and
    // formulas below all follow its result.
    const reports::employees::SummaryRows rows =
        reports::employees::placeSummaryFigures(sheet, layout, figures);
    const int last = layout.lastColumn();
    for (const auto &[row, unit] : rows.units)
        sheet.setFont({row, 1, row, last}, kRowFont, 10, true);
    const platform::CellRange total{rows.totalRow, 1, rows.totalRow, last};
    sheet.setText(rows.totalRow, 2, QStringLiteral("Total"));
    sheet.setFont(total, kRowFont, 10, true);
    sheet.setTextColor(total, kRed);
    // The count format runs from the first data row down to the Total row and starts at column 3,
    // so the two leading columns keep their text.
    sheet.setNumberFormat({layout.firstDataRow(), 3, rows.totalRow, last}, QStringLiteral("#,##0"));
    reports::employees::WriteSumFormulas(sheet, layout, rows.totalRow);
    sheet.setHAlign({5, 3, rows.totalRow, last}, platform::HAlign::Right);
    return rows;
}

} // namespace legacy
