/*
 * Enters the night allowance for one employee on one day, held against that employee's present
 * days. Picking an employee fills the class, type and present days; a scale-paid employee without
 * a class is refused. Typing the nights checks them against the present days and the maximum.
 * Saves go through `m_store`, whose problem codes `showSave` maps to a message and the box to
 * focus. After an insert, the stored entry is loaded back into the boxes.
 */
#include "frmNightAllowance.h"

#include "inputs/daylists.h"

#include "inputs/entryemployee.h"
#include "masters/ui/recordbuttons.h"
#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/numericmask.h"
#include "platform/ui/prompts.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QLineEdit>
#include <QPushButton>

using inputs::NightProblem;

frmNightAllowance::frmNightAllowance(QWidget *parent)
    : EntryWindow(QStringLiteral("frmNightAllowance"), kCaption, parent)
    , m_store(platform::Db::shared(), mdlTarvelo::session())
{
    using inputs::ui::lockedBox;
    // Class, type, maximum and present days are locked boxes filled by the code; only the nights
    // are typed.
    TxClass = lockedBox(this, "TxClass");
    TxEmpType = lockedBox(this, "TxEmpType");
    TxMaxDays = lockedBox(this, "TxMaxDays");
    // The maximum is a fixed count shown for reference; `showSave` quotes it when too many nights
    // are refused.
    TxMaxDays->setText(QString::number(inputs::kMaxNights));
    TxPresent = lockedBox(this, "TxPresent");
    TxDays = inputs::ui::typedBox(this, "TxDays");
    for (QLineEdit *box : {TxMaxDays, TxPresent, TxDays})
        box->setAlignment(Qt::AlignRight);
    new platform::NumericMask(TxDays, 5, 0, 1);

    layOut(QStringLiteral("Entry Date"),
           {{QStringLiteral("Class"), TxClass, QStringLiteral("Employee Type"), TxEmpType}},
           {{QStringLiteral("Max Days"), TxMaxDays, QStringLiteral("Present"), TxPresent},
            {QString(), nullptr, QStringLiteral("No. of Days"), TxDays}});
    setEntryBoxes({TxClass, TxEmpType, TxDays, TxMaxDays, TxPresent});
    setAfterEmployee(TxDays);
    setEditChangesDate(true);

    // Adds three columns to the employee lookup; `takeEmployee` reads them as values 8 to 10:
    // class code, class name and employee type.
    employeeBox()->selectAlso({QStringLiteral("emp_class_code"),
                               QStringLiteral("(select class_name from hr0910.hr_class where "
                                              "class_code=emp_class_code)"),
                               QStringLiteral("emp_type")});
    employeeBox()->fillAlso([this](const shell::LookupRow &row) { takeEmployee(row); });
    // The class belongs to the employee the code named; the type box keeps its
    // text.
    connect(TxEmpCode, &QLineEdit::textChanged, this, [this] { clearClass(); });
    platform::onEnter(TxDays, [this] { daysEntered(); });
    platform::selectAllOnFocus(TxDays);

    FormLoad();
}

QString frmNightAllowance::storedTable() const
{
    return inputs::kNightAllowanceTable;
}

QString frmNightAllowance::counterId() const
{
    return m_store.counterId();
}

void frmNightAllowance::clearClass()
{
    TxClass->clear();
    m_classCode.clear();
}

void frmNightAllowance::ClearFields()
{
    clearEmployee();
    clearClass();
    TxEmpType->clear();
    m_typeCode.clear();
    // The nights start at "0", so Enter on an untouched box gives the enter-days refusal.
    TxDays->setText(QStringLiteral("0"));
}

void frmNightAllowance::takeEmployee(const shell::LookupRow &row)
{
    m_classCode = row.value(8);
    TxClass->setText(row.value(9));
    // The night-allowance rate of a scale-paid employee goes by the class.
    if (row.value(10) == inputs::kScalePaidType && m_classCode.isEmpty()) {
        platform::refuse(kNoClass);
        ClearFields();
        TxEmpCode->setFocus();
        return;
    }
    platform::showingErrors([this] {
        // The type is set only when the lookup finds the employee serial.
        if (const auto codes = inputs::employeeCodes(platform::Db::shared(), TxSlNo->text())) {
            m_typeCode = codes->type;
            TxEmpType->setText(codes->typeName);
        }
        // Counted now, so that the nights can be held against them as they are
        // typed.
        TxPresent->setText(QString::number(m_store.presentDays(TxSlNo->text(), DtDate->date())));
    });
}

void frmNightAllowance::daysEntered()
{
    // Checks against the present days first. For example, 22 nights with 20 present are refused, 0
    // nights are refused, and 5 nights move focus to New.
    const double days = platform::Val(TxDays->text());
    if (platform::Val(TxPresent->text()) < days)
        refuseAt(kAbovePresent, TxDays);
    else if (days == 0)
        refuseAt(kEnterDays, TxDays);
    else
        buttons().cmNew->setFocus();
}

inputs::NightAllowance frmNightAllowance::entry() const
{
    inputs::NightAllowance e;
    e.serial = LbSerialNo->text();
    e.date = DtDate->date();
    e.employeeSerial = TxSlNo->text();
    e.employeeCode = TxEmpCode->text();
    // `int()` truncates any fraction the parsed text carries.
    e.nights = int(platform::Val(TxDays->text()));
    e.presentDays = int(platform::Val(TxPresent->text()));
    return e;
}

bool frmNightAllowance::InsertRecord()
{
    const inputs::NightSave save = m_store.insert(entry());
    if (!showSave(save))
        return false;
    // What was stored, the present days the save counted included.
    platform::showingErrors([&] { LoadRecord(save.result.code); });
    return true;
}

bool frmNightAllowance::UpdateRecord()
{
    return showSave(m_store.update(entry()));
}

bool frmNightAllowance::showSave(const inputs::NightSave &save)
{
    switch (save.problem) {
    case NightProblem::None:
        // With no problem, the outcome of the save itself is reported; a duplicate puts focus on
        // the employee code.
        return report(save.result, kDuplicate, TxEmpCode);
    case NightProblem::NoEmployee:
        return refuseAt(kEmployeeMissing, TxEmpCode);
    case NightProblem::TooManyNights:
        // The refusal ends with the maximum from `TxMaxDays`.
        return refuseAt(kTooMany + TxMaxDays->text(), TxDays);
    case NightProblem::NoNights:
        return refuseAt(kNoNights, TxDays);
    case NightProblem::EmployeeNotChosen:
        return refuseAt(kEmployeeNotChosen, TxEmpCode);
    case NightProblem::NotAllowed:
        // This case has no box to focus, so it only shows the message.
        platform::refuse(kNoEdit);
        return false;
    }
    // Reached only for a problem value outside the listed ones.
    return false;
}

bool frmNightAllowance::LoadRecord(const QString &serial)
{
    const std::optional<inputs::ShownNightAllowance> shown = m_store.load(serial);
    // An unknown serial leaves every box as it was.
    if (!shown)
        return false;
    LbSerialNo->setText(shown->entry.serial);
    DtDate->setDate(shown->entry.date);
    // The code is set before the class, because its `textChanged` clears the class; the other
    // order would lose the loaded class.
    TxEmpCode->setText(shown->entry.employeeCode);
    m_classCode = shown->classCode;
    TxClass->setText(shown->className);
    m_typeCode = shown->typeCode;
    TxEmpType->setText(shown->typeName);
    TxName->setText(shown->employeeName);
    TxSlNo->setText(shown->entry.employeeSerial);
    TxDept->setText(shown->department);
    TxDesignation->setText(shown->designation);
    TxUnit->setText(shown->unit);
    TxCompany->setText(shown->company);
    TxDays->setText(QString::number(shown->entry.nights));
    TxPresent->setText(QString::number(shown->entry.presentDays));
    return true;
}

bool frmNightAllowance::editAllowed()
{
    // Editing needs the night-allowance edit right; without it the refusal shows and the edit does
    // not start.
    if (shell::rights::allowed(shell::rights::Right::EditNightAllowance))
        return true;
    platform::refuse(kNoEdit);
    return false;
}
