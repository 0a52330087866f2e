/*
 * Builds the read-only attendance register window: the shared RegisterFilters grid with its date
 * pickers and name boxes, a Present check box, and a Sheet holding the register. Changing either
 * date rebuilds only the heading through attendance::buildRegisterHeader. Show, the first key
 * handler given to reportKeys and a click on Present all run FillSheet, which turns the pickers,
 * the looked-up codes and the check box into an attendance::RegisterFilter for
 * attendance::fillRegister. Export writes the sheet under the caption and the session's unit code.
 */
#include "frmAttendenceList.h"

#include "attendance/attendanceregister.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/gridform.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Attendence Sheet");

} // namespace

frmAttendenceList::frmAttendenceList(QWidget *parent)
    : QWidget(parent)
    , m_filters(this)
{
    setObjectName(QStringLiteral("frmAttendenceList"));
    setWindowTitle(kCaption);

    ChPresent = platform::makeNamed<QCheckBox>(this, "ChPresent", QStringLiteral("Present"));
    Command1 = platform::makeNamed<QPushButton>(this, "Command1", QStringLiteral("Show - F5"));
    CmView = platform::makeNamed<QPushButton>(this, "CmView", QStringLiteral("View - F3"));
    CmExport = platform::makeNamed<QPushButton>(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = platform::makeNamed<QPushButton>(this, "CmClose", QStringLiteral("Close - F9"));
    FBAttendence = new platform::Sheet(this);
    FBAttendence->setObjectName(QStringLiteral("FBAttendence"));

    // Present goes in row 0, column 5 of the filter grid, beside the boxes RegisterFilters placed
    // there.
    m_filters.grid->addWidget(ChPresent, 0, 5);

    auto *page = new QVBoxLayout(this);
    page->addWidget(masters::ui::titleLabel(this, kCaption));
    page->addLayout(m_filters.grid);
    page->addWidget(FBAttendence, 1);
    page->addLayout(platform::buttonRow({Command1, CmView, CmExport}, {CmClose}));
    resize(1000, 560);

    // A new period only rebuilds the heading, which empties the employee rows; they come back on
    // the next Show.
    for (platform::DateBox *picker : {m_filters.DtFrom, m_filters.DtTo})
        connect(picker, &platform::DateBox::dateChanged, this, &frmAttendenceList::BuildSheetHeader);
    connect(Command1, &QPushButton::clicked, this, &frmAttendenceList::FillSheet);
    // clicked fires on the user's click, not on setChecked, so setting the box from code does not
    // run a query.
    connect(ChPresent, &QCheckBox::clicked, this, &frmAttendenceList::FillSheet);
    connect(CmExport, &QPushButton::clicked, this, &frmAttendenceList::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    platform::reportKeys(
        this, [this] { FillSheet(); }, [this] { platform::unloadWindow(this); });
    platform::enterMovesAlong({m_filters.DtFrom, m_filters.DtTo, m_filters.TxUnitName,
                               m_filters.TxDeptName, m_filters.TxDesigName});

    mdlTarvelo::CenterForm(this);
    // The heading of the pickers' starting period is built before the window is first shown.
    BuildSheetHeader();
}

void frmAttendenceList::BuildSheetHeader()
{
    attendance::buildRegisterHeader(FBAttendence->worksheet(), m_filters.DtFrom->date(),
                                    m_filters.DtTo->date());
}

void frmAttendenceList::FillSheet()
{
    // The period is checked before the name boxes are taken; either refusal returns with the old
    // rows kept.
    if (!platform::periodInOrder(m_filters.DtFrom, m_filters.DtTo) || !m_filters.take())
        return;
    // Read after take(), so the codes belong to the names that were just accepted.
    const attendance::ui::RegisterFilters::Codes codes = m_filters.codes();
    attendance::RegisterFilter filter;
    filter.from = m_filters.DtFrom->date();
    filter.to = m_filters.DtTo->date();
    filter.unitCode = codes.unit;
    filter.deptCode = codes.department;
    filter.desigCode = codes.designation;
    filter.presentOnly = ChPresent->isChecked();
    // showingErrors reports a failed query instead of letting it escape, so the window stays open
    // and usable.
    platform::showingErrors(
        [&] { attendance::fillRegister(mdlTarvelo::Conn(), FBAttendence->worksheet(), filter); });
}

void frmAttendenceList::CmExport_Click()
{
    // The file name is the caption, " - " and the unit code: a unit code of 02 gives "Attendence
    // Sheet - 02".
    platform::exportQuietly(*FBAttendence,
                            kCaption + QStringLiteral(" - ") + mdlTarvelo::session().UnitCode);
}
