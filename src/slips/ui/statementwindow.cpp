/*
 * Implements the frame that the statement windows share. Subclasses build it in a fixed order:
 * constructor, addButtons, layOut, wire. The constructor makes the period box only when asked, and
 * both layOut and wire test TxPeriod to place and chain the boxes with or without it. takeBoxes
 * and scope read the same boxes again at build time.
 */
#include "slips/ui/statementwindow.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/sheet.h"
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

namespace slips::ui {

using reports::ui::button;
using reports::ui::datePicker;
using reports::ui::labelled;
using reports::ui::sampleBox;

StatementWindow::StatementWindow(const char *objectName, const QString &caption,
                                 bool withPeriod, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);

    // Without a period, TxPeriod stays null, and later steps test for that.
    if (withPeriod)
        TxPeriod = sampleBox(this, "TxPeriod", QStringLiteral("30-Sep-2026 To 30-Sep-2026"));
    DtFrom = datePicker(this, "DtFrom");
    DtTo = datePicker(this, "DtTo");
    TxUnit = sampleBox(this, "TxUnit", QStringLiteral("THIRUVANANTHAPURAM"));
    TxEmpCode = sampleBox(this, "TxEmpCode", QStringLiteral("EMP000000"));
    TxName = sampleBox(this, "TxName", QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMM"));
    // The name box is read-only because the employee lookup that wire creates fills it.
    TxName->setReadOnly(true);
}

platform::Sheet *StatementWindow::addButtons(bool withPrint, const char *sheetName)
{
    CmShow = button(this, "CmShow", QStringLiteral("Show - F5"));
    // CmPrint stays null unless it is asked for, and layOut chooses the three-button row from
    // that.
    if (withPrint)
        CmPrint = button(this, "CmPrint", QStringLiteral("Print - F7"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));
    // The sheet is kept in m_sheet so that layOut can place it; the caller keeps the returned
    // pointer as its own.
    m_sheet = reports::ui::sheet(this, sheetName);
    return m_sheet;
}

QGridLayout *StatementWindow::layOut(const QString &codeCaption, int nameSpan, QLayout *options)
{
    auto *boxes = new QGridLayout;
    int col = 0;
    // A period box moves the dates two columns right: From goes to column 2 and To to column 4,
    // instead of 0 and 2.
    if (TxPeriod) {
        labelled(boxes, 0, 0, QStringLiteral("Salary Period"), TxPeriod);
        col = 2;
    }
    labelled(boxes, 0, col, QStringLiteral("From"), DtFrom);
    labelled(boxes, 0, col + 2, QStringLiteral("To"), DtTo);
    labelled(boxes, 1, 0, QStringLiteral("Unit"), TxUnit);
    labelled(boxes, 1, 2, codeCaption, TxEmpCode);
    // The name starts at column 4, after the code's label and box. The first column past the name
    // takes the spare width, so a nameSpan of 1 stretches column 5.
    boxes->addWidget(TxName, 1, 4, 1, nameSpan);
    boxes->setColumnStretch(4 + nameSpan, 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(boxes);
    if (options)
        page->addLayout(options);
    page->addWidget(m_sheet, 1);
    page->addLayout(CmPrint ? platform::buttonRow({CmShow, CmPrint, CmExport, CmClose})
                            : platform::buttonRow({CmShow, CmExport, CmClose}));
    return boxes;
}

void StatementWindow::wire(reports::ReportWindow keys, std::function<void()> build,
                           std::function<void()> exportSheet)
{
    connect(CmShow, &QPushButton::clicked, this, build);
    connect(CmExport, &QPushButton::clicked, this, exportSheet);
    connect(CmClose, &QPushButton::clicked, this, &StatementWindow::CmClose_Click);
    if (TxPeriod) {
        // With a period box, Enter runs through the dates to the unit, and a second chain runs
        // from the period box through the unit and the code to Show.
        platform::enterMovesAlong({DtFrom, DtTo, TxUnit});
        platform::enterMovesAlong({TxPeriod, TxUnit, TxEmpCode, CmShow});
        new reports::ui::PeriodBox(TxPeriod, DtFrom, DtTo);
    } else {
        platform::enterMovesAlong({DtFrom, DtTo, TxUnit, TxEmpCode, CmShow});
    }
    m_unit = new reports::ui::UnitBox(TxUnit, reports::UnitBoxKind::Unit);
    m_employee = new shell::ui::EmployeeCodeBox(TxEmpCode, {.name = TxName});
    // build is moved here only after the connect above has taken its own copy.
    reports::ui::installReportKeys(this, keys, std::move(build), [this] { CmClose_Click(); });
}

bool StatementWindow::takeBoxes()
{
    // The check short-circuits: a reversed period refuses before either lookup box is asked.
    return platform::periodInOrder(DtFrom, DtTo)
           && shell::ui::LookupBox::takeAll({m_unit, m_employee});
}

StatementScope StatementWindow::scope() const
{
    StatementScope scope;
    scope.compCode = mdlTarvelo::session().CompCode;
    scope.from = DtFrom->date();
    scope.to = DtTo->date();
    scope.employeeSerial = m_employee->serial();
    // The unit box's code is used only when the box has text; otherwise unitCode keeps
    // StatementScope's default.
    if (!TxUnit->text().isEmpty())
        scope.unitCode = m_unit->code();
    return scope;
}

void StatementWindow::CmClose_Click()
{
    platform::unloadWindow(this);
}

} // namespace slips::ui
