/*
 * Arranges the employee windows' pages and frames over boxes the window already holds, each
 * fetched by object name through named<>, so these functions only create labels, frames and
 * layouts and place the boxes in them. personalDetailsPage returns a whole page laid out as a
 * two-by-two grid of frames. statutoryNumbers, additionsFrame and deductionsFrame return pieces
 * that the caller puts on its own tab. The AmountUnits value passed in decides, through withUnit,
 * whether amount boxes get a trailing unit label, and both frame functions pass it on, so one
 * window's choice holds for every amount it shows.
 */
#include "employeetabs.h"

#include "employees/ui/controls.h"

#include "platform/ui/flexgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace employees::ui {

namespace {

// An amount box with its unit after it, when the window shows units.
QWidget *withUnit(QLineEdit *box, const QString &unit, AmountUnits units)
{
    // With units hidden the box itself is returned and goes straight into the caller's layout,
    // with no wrapper widget around it.
    if (units == AmountUnits::Hidden)
        return box;
    // Otherwise the box and its unit label share a row widget made without a parent; the caller's
    // layout gives it one, and adding the box to this row's layout moves the box into the row
    // widget.
    auto *line = new QWidget;
    auto *layout = new QHBoxLayout(line);
    // Zero margins keep a wrapped box lined up with the unwrapped boxes in the same grid column.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(box);
    layout->addWidget(new QLabel(unit, line));
    return line;
}

} // namespace

// The page is returned without a parent, so whoever adds it, for instance as a tab, takes
// ownership of it.
QWidget *personalDetailsPage(QWidget &window)
{
    auto *page = new QWidget;
    // Every box is looked up on the window before any frame exists, so the frames below only
    // arrange existing controls; each name must match the window's object name exactly.
    auto *CmMStatus = named<QComboBox>(window, "CmMStatus");
    auto *TxAddress1 = named<QLineEdit>(window, "TxAddress1");
    auto *TxAddress2 = named<QLineEdit>(window, "TxAddress2");
    auto *TxAddress3 = named<QLineEdit>(window, "TxAddress3");
    auto *TxChild1 = named<QLineEdit>(window, "TxChild1");
    auto *TxChild2 = named<QLineEdit>(window, "TxChild2");
    auto *TxChild3 = named<QLineEdit>(window, "TxChild3");
    auto *TxEAddress = named<QLineEdit>(window, "TxEAddress");
    auto *TxEContactname = named<QLineEdit>(window, "TxEContactname");
    auto *TxEMobile = named<QLineEdit>(window, "TxEMobile");
    auto *TxEPhone = named<QLineEdit>(window, "TxEPhone");
    auto *TxERelationship = named<QLineEdit>(window, "TxERelationship");
    auto *TxFatherName = named<QLineEdit>(window, "TxFatherName");
    auto *TxMobile = named<QLineEdit>(window, "TxMobile");
    auto *TxMotherName = named<QLineEdit>(window, "TxMotherName");
    auto *TxPAddress1 = named<QLineEdit>(window, "TxPAddress1");
    auto *TxPAddress2 = named<QLineEdit>(window, "TxPAddress2");
    auto *TxPAddress3 = named<QLineEdit>(window, "TxPAddress3");
    auto *TxPMobile = named<QLineEdit>(window, "TxPMobile");
    auto *TxPPhone = named<QLineEdit>(window, "TxPPhone");
    auto *TxPPinCode = named<QLineEdit>(window, "TxPPinCode");
    auto *TxPhone = named<QLineEdit>(window, "TxPhone");
    auto *TxPinCode = named<QLineEdit>(window, "TxPinCode");
    auto *TxSpouse = named<QLineEdit>(window, "TxSpouse");
    // One lambda builds both address frames, so the communication and permanent addresses get the
    // same six rows in the same order.
    const auto address = [](QGroupBox *box, QLineEdit *a1, QLineEdit *a2, QLineEdit *a3,
                            QLineEdit *pin, QLineEdit *phone, QLineEdit *mobile) {
        auto *grid = formGrid(box);
        addRow(grid, 0, 0, QStringLiteral("Address1"), {a1}, true);
        addRow(grid, 1, 0, QStringLiteral("Address2"), {a2}, true);
        addRow(grid, 2, 0, QStringLiteral("Address3"), {a3}, true);
        addRow(grid, 3, 0, QStringLiteral("PIN Code"), {pin});
        addRow(grid, 4, 0, QStringLiteral("Phone"), {phone});
        addRow(grid, 5, 0, QStringLiteral("Mobile"), {mobile});
        // Row 6 stays empty and takes the spare height, so the six rows stay packed at the top
        // when the frame beside this one is taller.
        grid->setRowStretch(6, 1);
    };
    auto *Frame3 = frame(page, "Frame3", QStringLiteral("Address For Communication"));
    address(Frame3, TxAddress1, TxAddress2, TxAddress3, TxPinCode, TxPhone, TxMobile);
    auto *Frame4 = frame(page, "Frame4", QStringLiteral("Permenant Address"));
    address(Frame4, TxPAddress1, TxPAddress2, TxPAddress3, TxPPinCode, TxPPhone, TxPMobile);

    auto *Frame5 = frame(page, "Frame5", QStringLiteral("Emergency Contact"));
    auto *emergency = formGrid(Frame5);
    addRow(emergency, 0, 0, QStringLiteral("Name"), {TxEContactname}, true);
    addRow(emergency, 1, 0, QStringLiteral("Relationship"), {TxERelationship});
    addRow(emergency, 2, 0, QStringLiteral("Address"), {TxEAddress}, true);
    addRow(emergency, 3, 0, QStringLiteral("Phone"), {TxEPhone});
    addRow(emergency, 4, 0, QStringLiteral("Mobile"), {TxEMobile});
    emergency->setRowStretch(5, 1);

    auto *Frame6 = frame(page, "Frame6", QStringLiteral("Other Details"));
    auto *family = formGrid(Frame6);
    addRow(family, 0, 0, QStringLiteral("Marital Status"), {CmMStatus});
    addRow(family, 1, 0, QStringLiteral("Father's Name"), {TxFatherName}, true);
    addRow(family, 2, 0, QStringLiteral("Mother's Name"), {TxMotherName}, true);
    addRow(family, 3, 0, QStringLiteral("Spouse"), {TxSpouse}, true);
    addRow(family, 4, 0, QStringLiteral("Child 1"), {TxChild1}, true);
    addRow(family, 5, 0, QStringLiteral("Child 2"), {TxChild2}, true);
    addRow(family, 6, 0, QStringLiteral("Child 3"), {TxChild3}, true);
    family->setRowStretch(7, 1);

    // The two addresses sit side by side in the top row, with the emergency contact and the family
    // below them; equal column stretches split the width in half.
    auto *layout = new QGridLayout(page);
    layout->addWidget(Frame3, 0, 0);
    layout->addWidget(Frame4, 0, 1);
    layout->addWidget(Frame5, 1, 0);
    layout->addWidget(Frame6, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

// The layout is returned without a parent widget; the caller must add it to a layout of its own,
// which then owns it.
QLayout *statutoryNumbers(QWidget &window)
{
    auto *TxPFLimit = named<QLineEdit>(window, "TxPFLimit");
    auto *numbers = new QGridLayout;
    numbers->setHorizontalSpacing(8);
    // The pairs start at columns 0 and 2, the PF ticks take column 4, and column 5 takes the spare
    // width, which keeps everything to the left.
    addRow(numbers, 0, 0, QStringLiteral("Pan No"), {named<QLineEdit>(window, "TxPanNo")});
    addRow(numbers, 1, 0, QStringLiteral("P F A/C No"), {named<QLineEdit>(window, "TxPFAcNo")});
    addRow(numbers, 0, 2, QStringLiteral("Bank A/C No"),
           {named<QLineEdit>(window, "TxBankAcNo")});
    addRow(numbers, 1, 2, QStringLiteral("E S I No"), {named<QLineEdit>(window, "TXESINo")});
    // The PF limit box has no label of its own beside the PF tick, so the tooltip is the only
    // place where its meaning is shown.
    TxPFLimit->setToolTip(QStringLiteral("PF Limit"));
    auto *pf = new QHBoxLayout;
    pf->addWidget(named<QCheckBox>(window, "ChPF"));
    pf->addWidget(TxPFLimit);
    pf->addStretch();
    numbers->addLayout(pf, 0, 4);
    numbers->addWidget(named<QCheckBox>(window, "ChPension"), 1, 4);
    numbers->setColumnStretch(5, 1);
    return numbers;
}

// amount wraps each pay box with the "Rs" label when units are shown; the lambda is used only
// while this function runs, so capturing rs and units by reference holds.
QGroupBox *additionsFrame(QWidget &window, AmountUnits units)
{
    const QString rs = QStringLiteral("Rs");
    const auto amount = [&](const char *name) {
        return withUnit(named<QLineEdit>(window, name), rs, units);
    };
    auto *Frame8 = frame(nullptr, "Frame8", QStringLiteral("Salary Addition Details"));
    auto *pay = new QGridLayout;
    // Basic pay and D.A. share row 0, and interim relief and the performance incentive share row
    // 1, in two label and box columns.
    addRow(pay, 0, 0, QStringLiteral("Basic Pay"), {amount("TxBasicPay")});
    addRow(pay, 0, 2, QStringLiteral("D.A"), {amount("TxDA")});
    addRow(pay, 1, 0, QStringLiteral("Interim Relief"), {amount("TxInterimRelief")});
    addRow(pay, 1, 2, QStringLiteral("Performance Incentive"),
           {amount("TxPerformancAllowance")});
    auto *additions = new QVBoxLayout(Frame8);
    additions->addLayout(pay);
    // Stretch 1 gives the additions grid the frame's spare height, and AlignLeft keeps the grid at
    // its own width instead of spreading it across the frame.
    additions->addWidget(named<platform::FlexGrid>(window, "GrAdditions"), 1, Qt::AlignLeft);
    return Frame8;
}

// Built like additionsFrame, but the only amount here is the additional PF rate, shown with "%" as
// its unit.
QGroupBox *deductionsFrame(QWidget &window, AmountUnits units)
{
    auto *Frame7 = frame(nullptr, "Frame7", QStringLiteral("Salary Deduction Details"));
    auto *flags = new QGridLayout;
    flags->setVerticalSpacing(4);
    // The employee and employer ESI ticks stack in column 0; the additional-PF tick with its rate,
    // and the ChWelfare and ChLWFund ticks, fill column 1 on the matching rows.
    flags->addWidget(named<QCheckBox>(window, "ChEmpEsiFlag"), 0, 0);
    flags->addWidget(named<QCheckBox>(window, "ChEmplrEsiFlag"), 1, 0);
    auto *addPf = new QHBoxLayout;
    addPf->addWidget(named<QCheckBox>(window, "ChAddPFFlag"));
    addPf->addWidget(withUnit(named<QLineEdit>(window, "TxAdditionalPFRate"),
                              QStringLiteral("%"), units));
    addPf->addStretch();
    flags->addLayout(addPf, 0, 1);
    auto *funds = new QHBoxLayout;
    funds->addWidget(named<QCheckBox>(window, "ChWelfare"));
    // A fixed 12-pixel gap separates the two fund ticks, and the trailing stretch keeps both of
    // them to the left.
    funds->addSpacing(12);
    funds->addWidget(named<QCheckBox>(window, "ChLWFund"));
    funds->addStretch();
    flags->addLayout(funds, 1, 1);
    auto *deductions = new QVBoxLayout(Frame7);
    deductions->addLayout(flags);
    deductions->addWidget(named<platform::FlexGrid>(window, "GrDeductions"), 1, Qt::AlignLeft);
    return Frame7;
}

} // namespace employees::ui
