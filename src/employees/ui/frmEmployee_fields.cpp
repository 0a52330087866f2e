// How the employee form's fields behave while the clerk types: the rules both employee
// windows share, and the address copy by double click while a record is entered.

#include "frmEmployee.h"

#include <QGroupBox>

void frmEmployee::connectFields()
{
    connectEntry(false);

    // The communication address goes to the permanent one only while a record is entered.
    employees::ui::onDoubleClick(Frame3, [this] {
        if (entering())
            copyCommunicationAddress();
    });
}
