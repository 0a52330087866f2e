/*
 * Implements the shared input-report frame. The constructor builds the controls from the Setup,
 * adding the pay-head and unit rows only when asked, lays out the empty report, and wires the
 * buttons, keys and double-clicks. ShowReport checks the dates, lets the lookup boxes take their
 * text and rewrites the heading. It then calls the member's Loader with the filter() it builds.
 * The returned Writer writes the rows and yields the row-to-entry links that rowDoubleClicked
 * later reads.
 */
#include "reports/inputs/ui/inputreportwindow.h"

#include "inputs/ui/entrywindow.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/reportwindowkeys.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports::inputs::ui {

using reports::ui::button;
using reports::ui::datePicker;
using reports::ui::labelled;
using reports::ui::sampleBox;

InputReportWindow::InputReportWindow(Setup setup, Loader loader, QWidget *parent)
    : QWidget(parent)
    , m_setup(std::move(setup))
    , m_loader(std::move(loader))
{
    setObjectName(m_setup.objectName);
    setWindowTitle(m_setup.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    DtFrom = datePicker(this, "DtFrom");
    DtTo = datePicker(this, "DtTo");
    TxEmpType = sampleBox(this, "TxEmpType", QStringLiteral("CONSOLIDATED PAY"));
    TxEmpCode = sampleBox(this, "TxEmpCode", QStringLiteral("EMP000000"));
    TxName = sampleBox(this, "TxName", QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMM"));
    TxName->setReadOnly(true);
    // Without a pay head, TxDeductionCode, TxDeduction and m_payHead stay null, and the Enter
    // chain and filter() test for that.
    if (m_setup.payHead) {
        TxDeductionCode = sampleBox(this, "TxDeductionCode", QStringLiteral("OTH0000000000"));
        TxDeduction = sampleBox(this, "TxDeduction", QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMM"));
        // Only a choice from the list fills the name, so only a listed head is reported.
        TxDeduction->setReadOnly(true);
    }
    // Without unitBox, TxUnitCode and m_unit stay null, so filter() leaves the unit unset.
    if (m_setup.unitBox)
        TxUnitCode = sampleBox(this, "TxUnitCode", QStringLiteral("THIRUVANANTHAPURAM"));
    CmShow = button(this, "CmShow", QStringLiteral("Show - F5"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));
    FbookClient = reports::ui::sheet(this, "FbookClient");

    auto *boxes = new QGridLayout;
    labelled(boxes, 0, 0, QStringLiteral("From"), DtFrom);
    labelled(boxes, 0, 2, QStringLiteral("To"), DtTo);
    labelled(boxes, 0, 4, QStringLiteral("Employee Type"), TxEmpType);
    labelled(boxes, 1, 0, QStringLiteral("Employee Code"), TxEmpCode);
    boxes->addWidget(TxName, 1, 2, 1, 4);
    // The optional rows take the next free grid row, so the unit box sits on row 2 with no
    // pay-head row and on row 3 with one.
    int row = 2;
    if (m_setup.payHead) {
        labelled(boxes, row, 0, m_setup.payHead->label, TxDeductionCode);
        boxes->addWidget(TxDeduction, row, 2, 1, 4);
        ++row;
    }
    if (m_setup.unitBox)
        labelled(boxes, row, 0, QStringLiteral("Unit"), TxUnitCode, 3);
    boxes->setColumnStretch(6, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(FbookClient, 1);
    layout->addLayout(platform::buttonRow({CmShow, CmExport, CmClose}));
    resize(1000, 600);

    connect(CmShow, &QPushButton::clicked, this, &InputReportWindow::ShowReport);
    connect(CmExport, &QPushButton::clicked, this, &InputReportWindow::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, &InputReportWindow::CmClose_Click);
    // Only the row of a double-click matters; the column is ignored.
    connect(FbookClient, &platform::Sheet::dblClicked, this,
            [this](int r, int) { rowDoubleClicked(r); });
    // The unit box is not part of the Enter chain.
    QList<QWidget *> chain{DtFrom, DtTo, TxEmpType, TxEmpCode};
    if (TxDeductionCode)
        chain << TxDeductionCode;
    chain << CmShow;
    platform::enterMovesAlong(chain);
    m_type = new reports::ui::EmployeeTypeBox(TxEmpType);
    m_employee = new shell::ui::EmployeeCodeBox(TxEmpCode, {.name = TxName});
    m_employee->setColumns(m_setup.employeeColumns);
    if (m_setup.payHead)
        m_payHead = new reports::ui::PayHeadBox(TxDeductionCode, TxDeduction,
                                                m_setup.payHead->list);
    if (TxUnitCode)
        m_unit = new reports::ui::UnitBox(TxUnitCode, reports::UnitBoxKind::UnitCode, CmShow);
    reports::ui::installReportKeys(
        this, m_setup.keys, [this] { ShowReport(); }, [this] { CmClose_Click(); });

    // The empty report is laid out at construction with the session's company and unit names.
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    layOutInputSheet(FbookClient->worksheet(), m_setup.layout, s.CompName, s.UnitName);
}

InputFilter InputReportWindow::filter() const
{
    InputFilter f;
    f.compCode = mdlTarvelo::session().CompCode;
    f.from = DtFrom->date();
    f.to = DtTo->date();
    // With no pay-head box the filter carries an empty head code.
    f.payHead = m_payHead ? m_payHead->code() : QString();
    f.employeeSerial = m_employee->serial();
    // An empty type box leaves the type unset; otherwise the type box supplies its code.
    if (!TxEmpType->text().isEmpty())
        f.type = m_type->code();
    if (m_unit && !TxUnitCode->text().isEmpty())
        f.unit = m_unit->code();
    return f;
}

void InputReportWindow::ShowReport()
{
    if (!platform::periodInOrder(DtFrom, DtTo, {.text = kDatesWrong, .fromBackToToday = true}))
        return;
    // takeAll is given all four boxes, with m_payHead and m_unit null when the Setup has no such
    // box.
    if (!shell::ui::LookupBox::takeAll({m_type, m_employee, m_payHead, m_unit}))
        return;
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    platform::Worksheet &sheet = FbookClient->worksheet();
    // The heading rows are rewritten before the load, so they are refreshed even when the query
    // then fails.
    writeInputHeading(sheet, s.CompName, s.UnitName);
    const InputFilter f = filter();
    Writer write;
    // On failure ShowReport returns with the old rows and the old m_links intact.
    if (!platform::showingErrors([&] { write = m_loader(f); }))
        return;
    startInputReport(sheet, datedTitle(m_setup.layout.title, f.from, f.to));
    // The new links replace the previous report's, which keeps double-clicks in step with the rows
    // just written.
    m_links = write(sheet);
    FbookClient->setTopRow(kInputFirstRow);
}

void InputReportWindow::CmExport_Click()
{
    platform::exportQuietly(
        *FbookClient, platform::captionFileName(windowTitle(), mdlTarvelo::session().UnitCode));
}

void InputReportWindow::CmClose_Click()
{
    platform::unloadWindow(this);
}

void InputReportWindow::rowDoubleClicked(int row)
{
    if (!m_setup.anyRowOpens.isEmpty()) {
        // Column 1 is read as text, and an empty first cell opens nothing.
        const QString first = FbookClient->text(row, 1);
        if (!first.isEmpty())
            ::inputs::ui::openEntry(m_setup.anyRowOpens, first);
        return;
    }
    // Otherwise only the rows the Writer returned as links open an entry, using that link's window
    // and serial.
    const auto link = m_links.find(row);
    if (link != m_links.end())
        ::inputs::ui::openEntry(link->second.window, link->second.serial);
}

} // namespace reports::inputs::ui
