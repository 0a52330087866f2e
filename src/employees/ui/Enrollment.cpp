/*
 * Builds the fingerprint enrolment window. It has read-only serial and name boxes, a progress bar
 * and a Save and Close button row, each with an object name that matches its member. Close is the
 * only button connected here; it unloads the window through platform::unloadWindow.
 */
#include "Enrollment.h"

#include "platform/ui/gridform.h"
#include "platform/ui/windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

Enrollment::Enrollment(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Enrollment"));
    setWindowTitle(QStringLiteral("Fingerprint Enrollment"));

    TxCode = new QLineEdit(this);
    TxCode->setObjectName(QStringLiteral("TxCode"));
    TxCode->setReadOnly(true);
    TxName = new QLineEdit(this);
    TxName->setObjectName(QStringLiteral("TxName"));
    TxName->setReadOnly(true);
    CmSave = new QPushButton(QStringLiteral("Save Fingerprint"), this);
    CmSave->setObjectName(QStringLiteral("CmSave"));
    CmClose = new QPushButton(QStringLiteral("Close"), this);
    CmClose->setObjectName(QStringLiteral("CmClose"));
    PBar = new QProgressBar(this);
    PBar->setObjectName(QStringLiteral("PBar"));
    // The bar runs from 0 to 100 and starts empty; nothing in this constructor moves it.
    PBar->setRange(0, 100);
    PBar->setValue(0);

    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Serial No"), this), 0, 0);
    boxes->addWidget(TxCode, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Employee Name"), this), 1, 0);
    boxes->addWidget(TxName, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(PBar);
    layout->addLayout(platform::buttonRow({CmSave, CmClose}));
    resize(420, 160);

    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
}
