#include "frmAttendenceList.h"

#include "attendance/attendanceregister.h"
#include "attendance/ui/filterboxes.h"
#include "employees/ui/tag.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/gridform.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using employees::ui::Tag;

namespace {

const QString kCaption = QStringLiteral("Attendence Sheet");

// A filter takes part while its box shows a name; its code is the one the box keeps.
std::optional<QString> filterCode(const QLineEdit *box)
{
    return box->text().isEmpty() ? std::nullopt : std::optional<QString>(Tag(box));
}

} // namespace

frmAttendenceList::frmAttendenceList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAttendenceList"));
    setWindowTitle(kCaption);

    DtFrom = platform::namedDateBox(this, QStringLiteral("DtFrom"));
    DtTo = platform::namedDateBox(this, QStringLiteral("DtTo"));
    TxUnitName = platform::makeNamed<QLineEdit>(this, "TxUnitName");
    TxDeptName = platform::makeNamed<QLineEdit>(this, "TxDeptName");
    TxDesigName = platform::makeNamed<QLineEdit>(this, "TxDesigName");
    ChPresent = platform::makeNamed<QCheckBox>(this, "ChPresent", QStringLiteral("Present"));
    Command1 = platform::makeNamed<QPushButton>(this, "Command1", QStringLiteral("Show - F5"));
    CmView = platform::makeNamed<QPushButton>(this, "CmView", QStringLiteral("View - F3"));
    CmExport = platform::makeNamed<QPushButton>(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = platform::makeNamed<QPushButton>(this, "CmClose", QStringLiteral("Close - F9"));
    FBAttendence = new platform::Sheet(this);
    FBAttendence->setObjectName(QStringLiteral("FBAttendence"));

    auto *filters = new QGridLayout;
    platform::addLabelled(filters, 0, 0, QStringLiteral("From"), DtFrom);
    platform::addLabelled(filters, 0, 2, QStringLiteral("To"), DtTo);
    filters->addWidget(ChPresent, 0, 5);
    platform::addLabelled(filters, 1, 0, QStringLiteral("Unit"), TxUnitName);
    platform::addLabelled(filters, 1, 2, QStringLiteral("Department"), TxDeptName);
    platform::addLabelled(filters, 1, 4, QStringLiteral("Designation"), TxDesigName);
    for (int col : {1, 3, 5})
        filters->setColumnStretch(col, 1);

    auto *page = new QVBoxLayout(this);
    page->addWidget(masters::ui::titleLabel(this, kCaption));
    page->addLayout(filters);
    page->addWidget(FBAttendence, 1);
    page->addLayout(platform::buttonRow({Command1, CmView, CmExport}, {CmClose}));
    resize(1000, 560);

    connect(DtFrom, &QDateEdit::dateChanged, this, &frmAttendenceList::BuildSheetHeader);
    connect(DtTo, &QDateEdit::dateChanged, this, &frmAttendenceList::BuildSheetHeader);
    connect(Command1, &QPushButton::clicked, this, &frmAttendenceList::FillSheet);
    connect(ChPresent, &QCheckBox::clicked, this, &frmAttendenceList::FillSheet);
    connect(CmExport, &QPushButton::clicked, this, &frmAttendenceList::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    platform::reportKeys(
        this, [this] { FillSheet(); }, [this] { platform::unloadWindow(this); });
    platform::enterMovesAlong({DtFrom, DtTo, TxUnitName, TxDeptName, TxDesigName});
    attendance::ui::wireFilterBoxes(this, TxUnitName, TxDeptName, TxDesigName);

    const QDate today = QDate::currentDate();
    {
        const QSignalBlocker quietFrom(DtFrom);
        const QSignalBlocker quietTo(DtTo);
        DtFrom->setDate(QDate(today.year(), today.month(), 1));
        DtTo->setDate(today);
    }
    mdlTarvelo::CenterForm(this);
    BuildSheetHeader();
}

void frmAttendenceList::BuildSheetHeader()
{
    attendance::buildRegisterHeader(FBAttendence->worksheet(), DtFrom->date(), DtTo->date());
}

void frmAttendenceList::FillSheet()
{
    attendance::RegisterFilter filter;
    filter.from = DtFrom->date();
    filter.to = DtTo->date();
    filter.unitCode = filterCode(TxUnitName);
    filter.deptCode = filterCode(TxDeptName);
    filter.desigCode = filterCode(TxDesigName);
    filter.presentOnly = ChPresent->isChecked();
    try {
        attendance::fillRegister(mdlTarvelo::Conn(), FBAttendence->worksheet(), filter);
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
    }
}

void frmAttendenceList::CmExport_Click()
{
    platform::exportQuietly(*FBAttendence,
                            kCaption + QStringLiteral(" - ") + mdlTarvelo::session().UnitCode);
}
