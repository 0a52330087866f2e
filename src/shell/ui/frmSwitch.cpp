/*
 * Lists the units the signed-in user may enter in a grid and, after the user confirms, makes the
 * chosen unit the session's current unit. The constructor builds the grid and the Switch button,
 * routes click, double-click and Enter to CmSwitch_Click, and fills the grid through FillUnits.
 * Column 0 holds each unit's code and is hidden, while column 1 shows its name. CmSwitch_Click
 * writes the code and name into the session, retitles the main window and unloads this window.
 */
#include "frmSwitch.h"

#include "mainwindow.h"
#include "pictures.h"

#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/units.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/session.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace platform;

namespace {
const QString kConfirm = QStringLiteral("Do you want to change the unit... ");
// The grid keeps at least this many rows, which also sets its fixed height, even when fewer units
// come back.
constexpr int kDesignRows = 9;
} // namespace

frmSwitch::frmSwitch(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSwitch"));
    setWindowTitle(QStringLiteral("Change Unit"));

    m_grid = new FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("GrUnit"));
    m_grid->setFixedRows(0);
    m_grid->setCols(3);
    m_grid->setRows(kDesignRows);
    // Zero widths hide columns 0 and 2, so only the names show; CmSwitch_Click still reads the
    // code from the hidden column 0.
    m_grid->setColWidthTwips(0, 0);
    m_grid->setColWidthTwips(1, 2450);
    m_grid->setColWidthTwips(2, 0);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->setShowGrid(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_switch = new QPushButton(QStringLiteral("Switch"), this);
    m_switch->setObjectName(QStringLiteral("CmSwitch"));

    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    // The height holds exactly nine default rows plus the frame on both edges; with 30-pixel rows
    // and a 1-pixel frame that is 272 pixels.
    m_grid->setFixedSize(twipsToPixels(2450) + 2 * m_grid->frameWidth() + 18,
                         kDesignRows * rowHeight + 2 * m_grid->frameWidth());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->addWidget(m_grid);
    layout->addLayout(platform::buttonRow({m_switch}));

    connect(m_switch, &QPushButton::clicked, this, &frmSwitch::CmSwitch_Click);
    connect(m_grid, &FlexGrid::dblClicked, this, [this] { CmSwitch_Click(); });
    connect(m_grid, &FlexGrid::enterPressed, this, [this] { CmSwitch_Click(); });
    (new FormKeys(this))->unloadOnEsc();

    FillUnits();
    // This runs after the grid is sized and filled, so the window is fixed to the size its layout
    // then prefers.
    setFixedSize(sizeHint());
}

bool frmSwitch::event(QEvent *event)
{
    // The child frame offers no minimise or maximise button.
    if (event->type() == QEvent::ParentChange) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        }
    }
    return QWidget::event(event);
}

void frmSwitch::FillUnits()
{
    std::vector<shell::CodeName> units;
    try {
        units = shell::unitChoices(mdlTarvelo::Conn(), mdlTarvelo::session().UserId);
    } catch (const DbError &e) {
        // If refuse returns, units stays empty and the grid below is cleared to nine blank rows.
        refuse(e.text());
    }
    // For example, 4 units give 9 rows with the last 5 blank, and 12 units give 12 rows.
    m_grid->clearRows(std::max(kDesignRows, int(units.size())));
    int row = 0;
    for (const shell::CodeName &u : units) {
        m_grid->setTextMatrix(row, 0, u.code);
        m_grid->setTextMatrix(row, 1, u.name);
        ++row;
    }
    // The cursor starts on the visible name column of the first row.
    m_grid->setCurrentCell(0, 1);
}

void frmSwitch::CmSwitch_Click()
{
    const int row = m_grid->row();
    const QString code = m_grid->textMatrix(row, 0);
    // Blank padding rows carry no code, so pressing Switch on one of them does nothing.
    if (code.isEmpty())
        return;
    // Cancel leaves the session untouched.
    if (msgBox(kConfirm, Icon::Information, Buttons::OkCancel) != Answer::Ok)
        return;
    auto &s = mdlTarvelo::session();
    s.UnitCode = code;
    s.UnitName = m_grid->textMatrix(row, 1);
    // The main window that holds the unit choice among its child windows.
    if (auto *main = qobject_cast<shell::ui::MainWindow *>(window()))
        main->setCaption(shell::captionAfterUnit(s));
    // The window goes away only after a unit is actually switched.
    unloadWindow(this);
}

void frmSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    shell::ui::paintBackdrop(p, rect());
}
