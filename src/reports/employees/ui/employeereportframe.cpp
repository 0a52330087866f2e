/*
 * Builds the frame shared by the employee report windows: a tab widget holding the result sheet,
 * two tick-list pages and an Options page with the joining-date frame, plus a row of buttons and
 * function keys wired to the caller's build and export callbacks. The date accessors take a
 * picker's date only while its box is ticked, and joiningInOrder checks the ticked dates before a
 * build relies on them.
 */
#include "reports/employees/ui/employeereportframe.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/sheet.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reports::employees::ui {

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption)
{
    // The Latin-1 name becomes the object name, and the caption is the visible text.
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

JoiningFrame joiningFrame(QWidget *parent, const char *fromPicker, const char *toPicker)
{
    JoiningFrame j;
    j.frame = new QGroupBox(QStringLiteral("Date of Join"), parent);
    // The boxes always take the names "ChFrom" and "ChTo", whatever names the caller gives the
    // pickers.
    j.from = checkBox(j.frame, "ChFrom", QStringLiteral("DOJ From"));
    j.fromDate = reports::ui::datePicker(j.frame, fromPicker);
    j.to = checkBox(j.frame, "ChTo", QStringLiteral("DOJ To"));
    j.toDate = reports::ui::datePicker(j.frame, toPicker);
    auto *layout = new QGridLayout(j.frame);
    layout->addWidget(j.from, 0, 0);
    layout->addWidget(j.fromDate, 0, 1);
    layout->addWidget(j.to, 1, 0);
    layout->addWidget(j.toDate, 1, 1);
    return j;
}

EmployeeReportFrame::EmployeeReportFrame(QWidget *window, const QString &caption,
                                         std::function<void()> build,
                                         std::function<void()> exportBook)
{
    using reports::ui::button;
    SSTab1 = new QTabWidget(window);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false);
    // The sheet is the first tab and takes the window's caption; the tick lists fill their two
    // pages before the pages are added as tabs.
    FbookEmployee = new platform::Sheet(SSTab1);
    FbookEmployee->setObjectName(QStringLiteral("FbookEmployee"));
    SSTab1->addTab(FbookEmployee, caption);
    QWidget *pages[2] = {new QWidget(SSTab1), new QWidget(SSTab1)};
    lists = std::make_unique<EmployeeTickLists>(pages[0], pages[1]);
    SSTab1->addTab(pages[0], QStringLiteral("Unit, Company && Department"));
    SSTab1->addTab(pages[1], QStringLiteral("Employee Type && Designation"));
    options = new QWidget(SSTab1);
    SSTab1->addTab(options, QStringLiteral("Options"));

    const JoiningFrame dates = joiningFrame(options, "DtFrom", "DtTo");
    joining = dates.frame;
    ChFrom = dates.from;
    DtFrom = dates.fromDate;
    ChTo = dates.to;
    DtTo = dates.toDate;
    // The pickers stay enabled at opening; only the boxes decide whether a date counts.
    QObject::connect(ChFrom, &QCheckBox::clicked, DtFrom,
                     [this] { DtFrom->setEnabled(ChFrom->isChecked()); });
    QObject::connect(ChTo, &QCheckBox::clicked, DtTo,
                     [this] { DtTo->setEnabled(ChTo->isChecked()); });

    CmNew = button(window, "CmNew", QStringLiteral("Show - F5"));
    CmExport = button(window, "CmExport", QStringLiteral("Export - F11"));
    CmClose = button(window, "CmClose", QStringLiteral("Close - F9"));
    CmView = button(window, "CmView", QStringLiteral("View - F3"));
    Command2 = button(window, "Command2", QStringLiteral("Delete - F6"));
    auto *buttons = new QHBoxLayout;
    // The stretch pushes the buttons to the right, in an order that differs from the order they
    // were created in.
    buttons->addStretch(1);
    for (QPushButton *b : {CmNew, CmView, Command2, CmExport, CmClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);

    auto close = [window] { platform::unloadWindow(window); };
    QObject::connect(CmNew, &QPushButton::clicked, window, build);
    QObject::connect(CmExport, &QPushButton::clicked, window, exportBook);
    QObject::connect(CmClose, &QPushButton::clicked, window, close);
    (new platform::FormKeys(window))
        ->on(Qt::Key_F2, build)
        .on(Qt::Key_F5, build)
        .on(Qt::Key_F9, close)
        .on(Qt::Key_F11, exportBook)
        .on(Qt::Key_F3, [] {})
        .unloadOnEsc();
}

std::optional<QDate> EmployeeReportFrame::joinedFrom() const
{
    // An unticked box gives no date, whatever the picker holds.
    return ChFrom->isChecked() ? std::optional<QDate>(DtFrom->date()) : std::nullopt;
}

std::optional<QDate> EmployeeReportFrame::joinedTo() const
{
    return ChTo->isChecked() ? std::optional<QDate>(DtTo->date()) : std::nullopt;
}

bool EmployeeReportFrame::joiningInOrder() const
{
    // With both boxes ticked the two dates must be in order; with one ticked only its picker's
    // typed value must hold; with none ticked the check passes.
    const bool from = ChFrom->isChecked();
    const bool to = ChTo->isChecked();
    if (from && to)
        return platform::periodInOrder(DtFrom, DtTo);
    return (!from || platform::typedValuesHold(DtFrom)) && (!to || platform::typedValuesHold(DtTo));
}

} // namespace reports::employees::ui
