/*
 * Small helpers for other windows. The two readers return the stored value, or inform the clerk
 * and return an empty string when the row is missing. The rest select a box's text, centre a
 * window, and open the deduction window and press its New button.
 */
#include "procedures_ui.h"

#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/session.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

namespace mdlTarvelo {

QString GetNumberSetup(const QString &counterId)
{
    if (const auto code = readNumberSetup(Conn(), counterId))
        return *code;
    platform::inform(kNumberSetupMissing);
    return QString();
}

QString GetProductName(const QString &productCode)
{
    if (const auto name = readProductName(Conn(), productCode))
        return *name;
    platform::inform(kProductMasterMissing);
    return QString();
}

void SelectAllText(QLineEdit *box)
{
    box->setSelection(0, int(box->text().size()));
}

void CenterForm(QWidget *window)
{
    platform::centerInArea(window);
}

void ShowNewDeduction()
{
    QWidget *window = platform::Windows::showByName(kDeductionWindow);
    if (!window)
        return;
    // The click happens only when the window opened and its CmNew button still shows kNewCaption.
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("CmNew"));
    if (!button || button->text() != kNewCaption)
        return;
    // A window without the public procedure gets the click of its button instead.
    if (!QMetaObject::invokeMethod(window, "CmNew_Click", Qt::DirectConnection))
        button->click();
}

} // namespace mdlTarvelo
