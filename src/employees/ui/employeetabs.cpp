#include "employeetabs.h"

#include "employees/ui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace employees::ui {

QWidget *personalDetailsPage(QWidget &window)
{
    auto *page = new QWidget;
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
    const auto address = [](QGroupBox *box, QLineEdit *a1, QLineEdit *a2, QLineEdit *a3,
                            QLineEdit *pin, QLineEdit *phone, QLineEdit *mobile) {
        auto *grid = formGrid(box);
        addRow(grid, 0, 0, QStringLiteral("Address1"), {a1}, true);
        addRow(grid, 1, 0, QStringLiteral("Address2"), {a2}, true);
        addRow(grid, 2, 0, QStringLiteral("Address3"), {a3}, true);
        addRow(grid, 3, 0, QStringLiteral("PIN Code"), {pin});
        addRow(grid, 4, 0, QStringLiteral("Phone"), {phone});
        addRow(grid, 5, 0, QStringLiteral("Mobile"), {mobile});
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

    auto *layout = new QGridLayout(page);
    layout->addWidget(Frame3, 0, 0);
    layout->addWidget(Frame4, 0, 1);
    layout->addWidget(Frame5, 1, 0);
    layout->addWidget(Frame6, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

} // namespace employees::ui
