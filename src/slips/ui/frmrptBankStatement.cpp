/*
 * Bank statement window: department box, avoid check and two radio groups beside the shared
 * statement boxes. The constructor lays out the bank sheet; Show reads the boxes into a
 * BankRequest, loads the employees and writes them to the sheet, replacing earlier rows even when
 * the load fails. Print reads the shown sheet back into the bank print file, and Export saves it
 * under a name made from the caption and the session's unit code.
 */
#include "slips/ui/frmrptBankStatement.h"

#include "slips/bankprint.h"
#include "slips/bankstatement.h"
#include "slips/ui/frmrptPFContribution.h"

#include "platform/ui/conventions.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/spooler.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using reports::ui::sampleBox;

namespace {

// A frame holding its options side by side; none is chosen until the user picks one.
QGroupBox *optionFrame(QWidget *parent, const QString &caption,
                       std::initializer_list<QRadioButton *> options)
{
    // Each frame becomes the radio buttons' parent, so each frame's buttons exclude only one
    // another and the two groups are chosen apart.
    auto *frame = new QGroupBox(caption, parent);
    auto *row = new QHBoxLayout(frame);
    for (QRadioButton *o : options) {
        o->setParent(frame);
        row->addWidget(o);
    }
    return frame;
}

} // namespace

frmrptBankStatement::frmrptBankStatement(QWidget *parent)
    : StatementWindow("frmrptBankStatement", slips::kBankTitle, true, parent)
{
    TxDeptCode = sampleBox(this, "TxDeptCode", QStringLiteral("ADMINISTRATION AND ACCOUNTS"));
    ChAvoid = platform::makeNamed<QCheckBox>(this, "ChAvoid", QStringLiteral("Avoid"));
    OpAvoid = platform::makeNamed<QRadioButton>(this, "OpAvoid", QStringLiteral("Avoid"));
    OpInclude = platform::makeNamed<QRadioButton>(this, "OpInclude", QStringLiteral("Include"));
    OpVoucherOnly = platform::makeNamed<QRadioButton>(
        this, "OpVoucherOnly", QStringLiteral("Vouchers Only"));
    OpAcNo = platform::makeNamed<QRadioButton>(this, "OpAcNo", QStringLiteral("With Account No"));
    OpWithoutAcno = platform::makeNamed<QRadioButton>(
        this, "OpWithoutAcno", QStringLiteral("Without Account No"));
    FbookClient = addButtons(true, "FbookClient");

    // The two frames stand side by side, and the stretch keeps them at the left.
    auto *options = new QHBoxLayout;
    options->addWidget(
        optionFrame(this, QStringLiteral("Vouchers"), {OpAvoid, OpInclude, OpVoucherOnly}));
    options->addWidget(optionFrame(this, QString(), {OpAcNo, OpWithoutAcno}));
    options->addStretch(1);
    QGridLayout *boxes = layOut(QStringLiteral("Code"), 3, options);
    // The department box and its avoid check share row 2 of the grid.
    reports::ui::labelled(boxes, 2, 0, QStringLiteral("Dept"), TxDeptCode);
    boxes->addWidget(ChAvoid, 2, 2);
    resize(1180, 640);

    // Show runs BuildBankStatement and export runs CmExport_Click; Print is connected on its own
    // below.
    wire(
        reports::ReportWindow::BankStatement, [this] { BuildBankStatement(); },
        [this] { CmExport_Click(); });
    connect(CmPrint, &QPushButton::clicked, this, &frmrptBankStatement::PrintBankStatement);
    platform::enterMovesAlong({TxDeptCode, CmShow});
    // The department box works on TxDeptCode and gives the code the build sends as deptCode.
    m_department = new reports::ui::DepartmentBox(TxDeptCode);

    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    // The first layout names the session's unit; each build rewrites the heading with the unit
    // box's text.
    slips::layOutBankSheet(FbookClient->worksheet(), s.CompName, s.UnitName);
}

void frmrptBankStatement::BuildBankStatement()
{
    if (!takeBoxes())
        return;
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    platform::Worksheet &sheet = FbookClient->worksheet();
    // The heading is written before the period check, so even a refused build shows the chosen
    // unit.
    slips::writeBankHeading(sheet, s.CompName, TxUnit->text());
    FbookClient->setTopRow(slips::kBankFirstRow);
    if (TxPeriod->text().isEmpty()) {
        platform::refuse(kSelectSalaryPeriod);
        TxPeriod->setFocus();
        return;
    }

    slips::BankRequest request;
    // Copies the shared scope (company, dates, employee, unit) into the request's base, leaving
    // the bank-only fields to the lines below.
    static_cast<slips::StatementScope &>(request) = scope();
    request.deptCode = m_department->code();
    request.avoidDept = ChAvoid->isChecked();
    using slips::AccountChoice;
    using slips::VoucherChoice;
    // With no option picked, as in a fresh window, the request carries VoucherChoice::None and
    // AccountChoice::None.
    request.vouchers = OpAvoid->isChecked()         ? VoucherChoice::Avoid
                       : OpInclude->isChecked()     ? VoucherChoice::Include
                       : OpVoucherOnly->isChecked() ? VoucherChoice::Only
                                                    : VoucherChoice::None;
    request.accounts = OpAcNo->isChecked()          ? AccountChoice::With
                       : OpWithoutAcno->isChecked() ? AccountChoice::Without
                                                    : AccountChoice::None;
    std::vector<slips::BankEmployee> employees;
    // On a database error the sheet is emptied before the message, so no earlier statement is left
    // showing.
    try {
        employees = slips::loadBankStatement(mdlTarvelo::Conn(), request);
    } catch (const platform::DbError &e) {
        // The rows of an earlier statement would pass for this one's.
        slips::writeBankStatement(sheet, {}, request.to);
        platform::inform(e.text());
        return;
    }
    slips::writeBankStatement(sheet, employees, request.to);
}

void frmrptBankStatement::PrintBankStatement()
{
    const platform::Worksheet &sheet = FbookClient->worksheet();
    // The sheet is only read, by reference, inside the print callback.
    platform::printAndSpool(slips::kBankPrintFile, [&sheet](platform::PrintFile &file) {
        slips::PrintBankStatement(file, sheet);
    });
}

void frmrptBankStatement::CmExport_Click()
{
    // The file name takes the session's unit code, not the unit box's text.
    platform::exportQuietly(
        *FbookClient, platform::captionFileName(windowTitle(), mdlTarvelo::session().UnitCode));
}
