/*
 * Builds and drives a tick list: a frame holding a three-column FlexGrid (hidden code, name,
 * hidden state), a square select-all button and, when the setup names one, a search box. The
 * constructor sizes the grid from its setup, and load and fill write entries from row 1 down. The
 * readers, the select-all press and the search each stop at the row firstEmptyRow finds in the
 * code or the name column. Every list of a window holds the same TickSwitch by reference, so a
 * press on one list flips the value the next press on any list sees. EmployeeLists fills and reads
 * five such lists, and tickTabs creates lists on tab pages and stores each one through the pointer
 * its TickTab carries.
 */
#include "reports/ui/tickgrid.h"

#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/units.h"
#include "shell/session.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reports::ui {

namespace {

constexpr int kCodeCol = 0;
constexpr int kNameCol = 1;
constexpr int kStateCol = 2;

} // namespace

TickGrid::TickGrid(const TickGridSetup &setup, TickSwitch &tickSwitch, QWidget *parent)
    : QFrame(parent)
    , m_switch(tickSwitch)
    , m_kind(setup.selectAll)
    , m_leastRows(setup.leastRows)
    , m_searchFillsHelpValues(setup.searchFillsHelpValues)
{
    setObjectName(setup.frameName);
    m_grid = new platform::FlexGrid(this);
    m_grid->setObjectName(setup.gridName);
    m_grid->setCols(3);
    m_grid->setFixedRows(1);
    // Width zero hides the code and state columns, while their text stays readable through
    // textMatrix.
    m_grid->setColWidthTwips(kCodeCol, 0);
    m_grid->setColWidthTwips(kNameCol, kNameTwips);
    m_grid->setColWidthTwips(kStateCol, 0);
    m_grid->setTextMatrix(0, kNameCol, setup.heading);
    m_grid->setTickColumns(kStateCol, kNameCol);
    m_grid->setTickToggle(setup.toggle);
    // The names take the list's whole width; the hidden columns take none.
    m_grid->horizontalHeader()->setSectionResizeMode(kNameCol, QHeaderView::Stretch);
    m_grid->clearRows(m_leastRows);

    // As many rows in view as the list is meant to show, and the name column whole.
    m_grid->settle();
    // The height is the heading, plus visibleRows rows, plus the frame on both sides: a 24-pixel
    // heading, 20-pixel rows, 15 visible rows and a 1-pixel frame give 24 + 300 + 2 = 326.
    const int frame = 2 * m_grid->frameWidth();
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height()
                           + setup.visibleRows * m_grid->verticalHeader()->defaultSectionSize()
                           + frame);
    // Room is kept for the vertical scroll bar so it never covers the name column; the horizontal
    // bar is switched off because the name column stretches to the width.
    m_grid->setMinimumWidth(m_grid->columnWidth(kNameCol) + frame
                            + m_grid->verticalScrollBar()->sizeHint().width());
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_selectAll = new QPushButton(this);
    m_selectAll->setObjectName(setup.buttonName);
    // The button is a square as high as the heading, and AlignTop below puts it level with the
    // heading.
    const int side = m_grid->horizontalHeader()->sizeHint().height();
    m_selectAll->setFixedSize(side, side);
    m_selectAll->setToolTip(m_kind == SelectAll::BySwitch ? QStringLiteral("Tick or untick all")
                                                          : QStringLiteral("Invert the ticks"));

    auto *layout = new QGridLayout(this);
    int row = 0;
    // With a search box, the box takes layout row 0 and the grid and button move to row 1; the
    // stretch on the row after them keeps spare height below the list.
    if (!setup.searchName.isEmpty()) {
        m_search = new QLineEdit(this);
        m_search->setObjectName(setup.searchName);
        layout->addWidget(m_search, row++, 0);
        connect(m_search, &QLineEdit::textChanged, this, &TickGrid::search);
        platform::onKey(m_search, Qt::Key_Down, [this] { m_grid->setFocus(); });
    }
    layout->addWidget(m_grid, row, 0);
    layout->addWidget(m_selectAll, row, 1, Qt::AlignTop);
    layout->setRowStretch(row + 1, 1);

    connect(m_selectAll, &QPushButton::clicked, this, &TickGrid::pressSelectAll);
}

bool TickGrid::load(const std::function<TickEntries()> &loader)
{
    // Only platform::DbError is caught: the list is emptied, the error's text shown and false
    // returned. Any other exception from the loader leaves the list as it was and goes to the
    // caller.
    try {
        fill(loader());
        return true;
    } catch (const platform::DbError &e) {
        fill({});
        platform::inform(e.text());
        return false;
    }
}

void TickGrid::fill(const TickEntries &entries)
{
    m_grid->clearRows(1);
    m_grid->clearRows(m_leastRows);
    // Entries go from row 1 down, each grown into place with growTo and given state "0", the
    // ticked mark, before drawTicks paints the tick pictures.
    int i = 1;
    for (const shell::CodeName &entry : entries) {
        m_grid->growTo(i);
        m_grid->setTextMatrix(i, kCodeCol, entry.code);
        m_grid->setTextMatrix(i, kNameCol, entry.name);
        m_grid->setTextMatrix(i, kStateCol, QStringLiteral("0"));
        ++i;
    }
    m_grid->drawTicks();
}

int TickGrid::firstEmptyRow(int col) const
{
    // With no empty cell the loop stops at rows(), so the readers cover every row; a list with no
    // entries gives 1, and they return nothing.
    int r = 1;
    while (r < m_grid->rows() && !m_grid->textMatrix(r, col).isEmpty())
        ++r;
    return r;
}

QStringList TickGrid::tickedCodes() const
{
    return m_grid->tickedTexts(kCodeCol, firstEmptyRow(kCodeCol));
}

QStringList TickGrid::codes() const
{
    QStringList out;
    for (int r = 1; r < firstEmptyRow(kCodeCol); ++r)
        out << m_grid->textMatrix(r, kCodeCol);
    return out;
}

TickEntries TickGrid::entries() const
{
    TickEntries out;
    for (int r = 1; r < firstEmptyRow(kCodeCol); ++r)
        out.push_back({m_grid->textMatrix(r, kCodeCol), m_grid->textMatrix(r, kNameCol)});
    return out;
}

void TickGrid::pressSelectAll()
{
    // flip returns the new value: from the off start, the first press on any list of the window
    // gives true and the next gives false, whichever list it is on.
    const bool on = m_switch.flip();
    switch (m_kind) {
    case SelectAll::BySwitch:
        m_grid->setAllTicks(on, firstEmptyRow(kNameCol));
        break;
    case SelectAll::Invert:
        m_grid->invertTicks(firstEmptyRow(kNameCol));
        break;
    // After every row is inverted, each row that isSpareRow reports is passed to setTicked with
    // false.
    case SelectAll::InvertEveryRow:
        m_grid->invertTicks();
        for (int r = 1; r < m_grid->rows(); ++r) {
            if (m_grid->isSpareRow(r))
                m_grid->setTicked(r, false);
        }
        break;
    }
}

void TickGrid::search(const QString &text)
{
    // An empty text moves back to row 1; a text that no name begins with returns at once, leaving
    // the position and the help values as they were.
    int found = 1;
    if (!text.isEmpty()) {
        found = -1;
        // Both sides are upper-cased, so typing "be" in a list of Alpha, Beta, Bravo finds Beta in
        // row 2, the first match from the top.
        const QString wanted = text.toUpper();
        const int end = firstEmptyRow(kNameCol);
        for (int r = 1; r < end && found < 0; ++r) {
            if (m_grid->textMatrix(r, kNameCol).toUpper().startsWith(wanted))
                found = r;
        }
        if (found < 0)
            return;
    }
    m_grid->setTopRow(found);
    m_grid->setCurrentCell(found, kNameCol);
    m_grid->selectRow(found - 1);
    // When the box is emptied, found is 1, but both help values are set empty rather than read
    // from row 1.
    if (m_searchFillsHelpValues) {
        auto &help = mdlTarvelo::session().HelpValue;
        help[1] = text.isEmpty() ? QString() : m_grid->textMatrix(found, kNameCol);
        help[2] = text.isEmpty() ? QString() : m_grid->textMatrix(found, kStateCol);
    }
}

void EmployeeLists::load() const
{
    // Each load catches its own DbError, so a failed list does not stop the ones after it; only
    // the units loader uses the session's user.
    units->load([] { return unitTicks(mdlTarvelo::Conn(), mdlTarvelo::session().UserId); });
    companies->load([] { return companyTicks(mdlTarvelo::Conn()); });
    departments->load([] { return departmentTicks(mdlTarvelo::Conn()); });
    designations->load([] { return designationTicks(mdlTarvelo::Conn()); });
    types->load([] { return employeeTypeTicks(mdlTarvelo::Conn()); });
}

TickChoices EmployeeLists::choices() const
{
    TickChoices t;
    t.units = units->tickedCodes();
    // permittedUnits takes every unit code loaded, ticked or not, beside the ticked ones.
    t.permittedUnits = units->codes();
    t.companies = companies->tickedCodes();
    t.departments = departments->tickedCodes();
    t.designations = designations->tickedCodes();
    t.types = types->tickedCodes();
    return t;
}

QTabWidget *tickTabs(QWidget *parent, TickSwitch &tickSwitch, std::initializer_list<TickTab> tabs)
{
    auto *tabWidget = new QTabWidget(parent);
    tabWidget->setObjectName(QStringLiteral("SSTab1"));
    tabWidget->setUsesScrollButtons(false); // every tab in view
    for (const TickTab &t : tabs) {
        auto *page = new QWidget(tabWidget);
        auto *pageLayout = new QVBoxLayout(page);
        *t.list = new TickGrid(t.setup, tickSwitch, page);
        pageLayout->addWidget(*t.list);
        pageLayout->addStretch(1);
        tabWidget->addTab(page, t.caption);
    }
    return tabWidget;
}

} // namespace reports::ui
