/*
 * Enters salary scales. Nine figure boxes, alternately the TxBP and TxINC boxes, are joined by
 * SalaryScaleStore::scaleText into the scale text, and each scale carries an amount per unit in an
 * HRA grid and a CCA grid. The first tab lists the stored scales, and clicking one loads its
 * figures and its rates. The New button runs newOrSave: outside entry it clears the boxes, shows
 * the next number from the counter and starts entry; inside entry it checks the figures and
 * inserts or, after Edit, updates. m_editFlag picks insert or update, and m_savedScaleShown picks
 * the message for an update that saved nothing.
 */
#include "frmSalaryScale.h"

#include "masters/ui/fittedgrid.h"
#include "platform/format.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/numericmask.h"
#include "platform/ui/prompts.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using masters::kScaleFigures;
using platform::CellEditor;
using platform::FlexGrid;

namespace {

// The object name of a figure box and the number of digits its NumericMask allows.
struct FigureBox
{
    const char *name;
    int maxLength;
};

// In the order of the scale text.
const FigureBox kFigureBoxes[kScaleFigures] = {
    {"TxBP1", 5}, {"TxINC1", 4}, {"TxBP2", 5}, {"TxINC2", 4}, {"TxBP3", 5},
    {"TxINC3", 4}, {"TxBP4", 5}, {"TxINC4", 4}, {"TxBP5", 5},
};

constexpr int kCentred = 2;
// GrScale keeps at least this many rows, the heading included. With more scales it grows to one
// row per scale plus the heading, e.g. 3 scales give 11 rows and 15 give 16.
constexpr int kScaleRows = 11;
// The rate grids' designed rows: the heading and twenty units.
constexpr int kRateRows = 21;
// Index of the HRA && CCA tab, the second tab added to SSTab1.
constexpr int kRatesTab = 1;

// GrScale: the code, the row number, the name, then the figures in the text's order.
constexpr int kScaleCode = 0;
constexpr int kScaleNo = 1;
constexpr int kScaleName = 2;
constexpr int kScaleFirstFigure = 3;

QLineEdit *centredBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

} // namespace

frmSalaryScale::frmSalaryScale(QWidget *parent)
    : QWidget(parent),
      m_store(mdlTarvelo::Conn(), mdlTarvelo::session()),
      m_buttons(this)
{
    setObjectName(QStringLiteral("frmSalaryScale"));
    setWindowTitle(QStringLiteral("Salary Scale"));
    TxSlNo = centredBox(this, "TxSlNo");
    // The number is never typed: it comes from the counter in newOrSave, from a save, or from a
    // listed scale.
    TxSlNo->setReadOnly(true);
    TxSlNo->setFixedWidth(120);
    for (int i = 0; i < kScaleFigures; ++i) {
        m_figures[size_t(i)] = centredBox(this, kFigureBoxes[i].name);
        m_figures[size_t(i)]->setFixedWidth(56);
    }
    TxScale = centredBox(this, "TxScale");
    platform::limitToColumn(TxScale, QStringLiteral("hr_sal_scale.scale_name"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    QStringList scaleHeadings = {QString(), QStringLiteral("Sl No"), QStringLiteral("Scale")};
    // The code column and the nine figure columns are given width 0 here, so only Sl No and Scale
    // get a width of their own.
    GrScale = masters::ui::fittedGrid(SSTab1, "GrScale", kScaleRows, scaleHeadings,
                                      {0, 800, 8350, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    GrScale->setColAlignment(kScaleNo, Qt::AlignLeft | Qt::AlignVCenter);
    GrScale->setColAlignment(kScaleName, Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList rateHeadings = {QString(), QStringLiteral("Unit"), QStringLiteral("Amount")};
    GrHRA = masters::ui::fittedGrid(SSTab1, "GrHRA", kRateRows, rateHeadings, {0, 3000, 1400});
    GrCCA = masters::ui::fittedGrid(SSTab1, "GrCCA", kRateRows, rateHeadings, {0, 3000, 1400});
    for (FlexGrid *grid : {GrHRA, GrCCA})
        grid->setColAlignment(kRateAmount, Qt::AlignRight | Qt::AlignVCenter);
    m_hraEditor = new CellEditor(GrHRA, QStringLiteral("TxHraMove"));
    m_ccaEditor = new CellEditor(GrCCA, QStringLiteral("TxCCAMove"));

    auto *figures = new QHBoxLayout;
    figures->setSpacing(4);
    // A "-" label goes between each pair of figures, eight labels in all for nine boxes.
    for (int i = 0; i < kScaleFigures; ++i) {
        if (i > 0)
            figures->addWidget(new QLabel(QStringLiteral("-"), this));
        figures->addWidget(m_figures[size_t(i)]);
    }
    figures->addStretch();
    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Sl No"), this), 0, 0);
    boxes->addWidget(TxSlNo, 0, 1, Qt::AlignLeft);
    boxes->addLayout(figures, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Scale"), this), 2, 0);
    boxes->addWidget(TxScale, 2, 1);
    auto *scaleTab = new QWidget(SSTab1);
    auto *scaleLayout = new QHBoxLayout(scaleTab);
    scaleLayout->addWidget(GrScale);
    scaleLayout->addStretch();
    auto *ratesTab = new QWidget(SSTab1);
    auto *hra = new QVBoxLayout;
    hra->addWidget(new QLabel(QStringLiteral("H R A in %"), ratesTab));
    hra->addWidget(GrHRA, 1);
    auto *cca = new QVBoxLayout;
    cca->addWidget(new QLabel(QStringLiteral("C C A in Rupees"), ratesTab));
    cca->addWidget(GrCCA, 1);
    auto *ratesLayout = new QHBoxLayout(ratesTab);
    ratesLayout->addLayout(hra);
    ratesLayout->addSpacing(16);
    ratesLayout->addLayout(cca);
    ratesLayout->addStretch();
    SSTab1->addTab(scaleTab, QStringLiteral("Salary Scale"));
    // The doubled ampersand shows one literal & in the tab caption.
    SSTab1->addTab(ratesTab, QStringLiteral("HRA && CCA"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(m_buttons.frame);
    setFixedSize(720, 520);

    connect(m_buttons.cmNew, &QPushButton::clicked, this, &frmSalaryScale::newOrSave);
    connect(m_buttons.cmEdit, &QPushButton::clicked, this, &frmSalaryScale::editScale);
    connect(m_buttons.cmCancel, &QPushButton::clicked, this, [this] { SetScaleEditMode(false); });
    connect(m_buttons.cmClose, &QPushButton::clicked, this,
            [this] { platform::unloadWindow(this); });
    connect(GrScale, &FlexGrid::clicked, this, [this](int row, int) { showScale(row); });
    connectFigures();
    connectRateEditor(m_hraEditor);
    connectRateEditor(m_ccaEditor);

    SSTab1->setCurrentIndex(0);
    // The unit grids are filled before BuildScaleText and the list. SetScaleEditMode(false) comes
    // last, so every box and both rate editors start out of editing.
    FillUnitGrids();
    BuildScaleText();
    FillScaleList();
    SetScaleEditMode(false);
}

void frmSalaryScale::connectFigures()
{
    for (int i = 0; i < kScaleFigures; ++i) {
        QLineEdit *box = m_figures[size_t(i)];
        // Whole numbers without a sign only.
        new platform::NumericMask(box, kFigureBoxes[i].maxLength, 0, kCentred);
        platform::selectAllOnFocus(box);
        // Every change in any figure rebuilds TxScale, so text typed into TxScale itself is
        // replaced at the next figure change.
        connect(box, &QLineEdit::textChanged, this, &frmSalaryScale::BuildScaleText);
        if (i + 1 < kScaleFigures) {
            QLineEdit *next = m_figures[size_t(i + 1)];
            platform::onEnter(box, [next] { next->setFocus(Qt::OtherFocusReason); });
        } else {
            // The last figure leads on to the rates; the focus stays in the box.
            platform::onEnter(box, [this] { SSTab1->setCurrentIndex(kRatesTab); });
        }
    }
}

void frmSalaryScale::connectRateEditor(CellEditor *editor)
{
    // Clicks do not open the editor by themselves; rateClicked places it, and only while a scale
    // is being entered. The name column is locked, so only the amount can take text.
    editor->setClickToEdit(false);
    CellEditor::Column name;
    name.editable = false;
    editor->setColumn(kRateName, name);
    FlexGrid *grid = editor->grid();
    connect(grid, &FlexGrid::clicked, this,
            [this, editor](int row, int) { rateClicked(editor, row); });
    // The editor takes every key as typed, apart from Enter; rows are never removed here.
    connect(editor, &CellEditor::keyDown, this, [this, editor](QKeyEvent *event) {
        if (platform::isEnterKey(event->key())) {
            event->accept();
            rateEntered(editor);
        } else if (event->key() == Qt::Key_F1
                   || (event->key() == Qt::Key_Delete
                       && event->modifiers() == Qt::ShiftModifier)) {
            event->accept();
        }
    });
}

// All nine boxes are read each time, empty ones included, so partial entries give a partial text.
// The constructor calls this once before any figure is typed.
void frmSalaryScale::BuildScaleText()
{
    masters::ScaleFigures figures;
    for (int i = 0; i < kScaleFigures; ++i)
        figures[size_t(i)] = m_figures[size_t(i)]->text();
    TxScale->setText(masters::SalaryScaleStore::scaleText(figures));
}

void frmSalaryScale::FillUnitGrids()
{
    platform::showingErrors([this] {
        // One query supplies the units for both grids, so HRA and CCA list the same units in the
        // same rows.
        const std::vector<masters::UnitRate> units = m_store.units();
        fillRates(GrHRA, units);
        fillRates(GrCCA, units);
    });
}

void frmSalaryScale::fillRates(FlexGrid *grid, const std::vector<masters::UnitRate> &rates)
{
    // Row 0 is the heading and units start at row 1, so the grid needs one row per unit plus the
    // heading, and never fewer than kRateRows; e.g. 25 units give 26 rows.
    grid->clearRows(std::max(kRateRows, int(rates.size()) + 1));
    int row = 0;
    for (const masters::UnitRate &rate : rates) {
        ++row;
        grid->setTextMatrix(row, kRateUnit, rate.unitCode);
        grid->setTextMatrix(row, kRateName, rate.unitName);
        grid->setTextMatrix(row, kRateAmount, rate.amount);
    }
    masters::ui::fitColumns(grid);
}

void frmSalaryScale::FillScaleList()
{
    platform::showingErrors([this] {
        const std::vector<masters::StoredScale> scales = m_store.list();
        GrScale->clearRows(std::max(kScaleRows, int(scales.size()) + 1));
        int row = 0;
        for (const masters::StoredScale &s : scales) {
            ++row;
            GrScale->setTextMatrix(row, kScaleCode, s.code);
            // Sl No shows the row's place in the list, not the stored code, which goes to the
            // zero-width code column.
            GrScale->setTextMatrix(row, kScaleNo, QString::number(row));
            GrScale->setTextMatrix(row, kScaleName, s.name);
            for (int i = 0; i < kScaleFigures; ++i)
                GrScale->setTextMatrix(row, kScaleFirstFigure + i,
                                       platform::numberText(s.figures[size_t(i)]));
        }
        masters::ui::fitColumns(GrScale);
    });
}

void frmSalaryScale::ClearScale()
{
    // Clearing the boxes fires textChanged, which rebuilds TxScale as well. The rate grids are
    // reloaded from the unit list, dropping the amounts of any scale shown before. TxSlNo is left
    // for the caller to set.
    for (QLineEdit *box : m_figures)
        box->clear();
    FillUnitGrids();
}

void frmSalaryScale::SetScaleEditMode(bool editing)
{
    TxSlNo->setEnabled(editing);
    for (QLineEdit *box : m_figures)
        box->setEnabled(editing);
    TxScale->setEnabled(editing);
    m_buttons.setEntering(editing);
    m_hraEditor->setEditing(editing);
    m_ccaEditor->setEditing(editing);
}

void frmSalaryScale::newOrSave()
{
    if (!entering()) {
        ClearScale();
        try {
            // A failed counter read is reported and leaves the number empty, but entry still
            // starts. The number shown is only provisional, since InsertScale writes back the code
            // the save actually took.
            TxSlNo->setText(mdlTarvelo::GetNumberSetup(m_store.counterId()));
        } catch (const platform::DbError &e) {
            platform::inform(e.text());
            TxSlNo->clear();
        }
        // A New entry always ends in an insert, and no stored scale is on show.
        m_editFlag = false;
        m_savedScaleShown = false;
        SetScaleEditMode(true);
        m_figures[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // missingFigure gives the index of a missing figure, or a negative value when none is missing;
    // the focus goes to that box and entry continues.
    const int missing = masters::SalaryScaleStore::missingFigure(entry().figures);
    if (missing >= 0) {
        platform::refuse(kScaleMissing);
        m_figures[size_t(missing)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failed save keeps the window in entry with everything as typed, and m_editFlag stays set
    // so the next Save tries the update again.
    if (m_editFlag) {
        if (!UpdateScale())
            return;
        m_editFlag = false;
    } else if (!InsertScale()) {
        return;
    }
    // From here the saved scale counts as shown, so an Edit and Save of it that saves nothing
    // reports kRowOfAnotherUnit rather than kNothingSaved.
    m_savedScaleShown = true;
    FillScaleList();
    SetScaleEditMode(false);
}

void frmSalaryScale::editScale()
{
    // The next Save goes through UpdateScale with the code currently in TxSlNo and the boxes and
    // grids as they stand.
    m_editFlag = true;
    SetScaleEditMode(true);
}

bool frmSalaryScale::InsertScale()
{
    const masters::SaveResult r = m_store.insert(entry(), rates(GrHRA), rates(GrCCA));
    // Outcomes other than the ones listed show r.error.
    switch (r.outcome) {
    case masters::Outcome::Saved:
        // The code is taken at the save; another workstation may have had the one shown.
        TxSlNo->setText(r.code);
        return true;
    case masters::Outcome::Duplicate:
        platform::inform(kScaleExists);
        m_figures[0]->setFocus(Qt::OtherFocusReason);
        return false;
    case masters::Outcome::CounterMissing:
        platform::inform(mdlTarvelo::kNumberSetupMissing);
        return false;
    default:
        platform::inform(r.error);
        return false;
    }
}

bool frmSalaryScale::UpdateScale()
{
    const masters::SaveResult r = m_store.update(entry(), rates(GrHRA), rates(GrCCA));
    switch (r.outcome) {
    case masters::Outcome::Saved:
        return true;
    case masters::Outcome::NothingSaved:
        platform::inform(m_savedScaleShown ? masters::ui::kRowOfAnotherUnit
                                           : masters::ui::kNothingSaved);
        return false;
    default:
        platform::inform(r.error);
        return false;
    }
}

// Loads a listed scale into the boxes and its stored rates into the grids. Rows below the last
// scale have an empty Sl No and are ignored.
void frmSalaryScale::showScale(int row)
{
    // While a scale is entered the list stays out of the way: a click would replace it.
    if (entering() || GrScale->textMatrix(row, kScaleNo).isEmpty())
        return;
    const QString code = GrScale->textMatrix(row, kScaleCode);
    TxSlNo->setText(code);
    TxScale->setText(GrScale->textMatrix(row, kScaleName));
    for (int i = 0; i < kScaleFigures; ++i)
        m_figures[size_t(i)]->setText(GrScale->textMatrix(row, kScaleFirstFigure + i));
    // The rates are the ones stored for this scale's code, and they replace whatever the grids
    // held.
    platform::showingErrors([&] {
        fillRates(GrHRA, m_store.hraRates(code));
        fillRates(GrCCA, m_store.ccaRates(code));
    });
    m_savedScaleShown = true;
}

void frmSalaryScale::placeRateEditor(CellEditor *editor, int row)
{
    editor->place(row, kRateAmount);
    editor->textBox()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->selectAll();
}

void frmSalaryScale::rateClicked(CellEditor *editor, int row)
{
    if (!entering())
        return;
    const FlexGrid *grid = editor->grid();
    // Below the last unit the editor goes to the first free row, where Enter does nothing.
    if (grid->textMatrix(row, kRateName).isEmpty())
        row = editor->firstEmptyRow(kRateName);
    // Only the amount is edited.
    placeRateEditor(editor, row);
}

void frmSalaryScale::rateEntered(CellEditor *editor)
{
    FlexGrid *grid = editor->grid();
    int row = editor->row();
    const QString text = editor->textBox()->text();
    // Enter on row 1 asks whether the amount goes to every unit. Yes copies it down to the first
    // row without a unit code and keeps the editor on row 1; No sets row 1 only and moves to row
    // 2.
    if (row == 1) {
        const platform::Answer answer =
            platform::msgBox(kSetAllUnits, platform::Icon::Question, platform::Buttons::YesNo,
                             shell::organisationName());
        if (answer == platform::Answer::Yes) {
            for (int r = 1; r < grid->rows() && !grid->textMatrix(r, kRateUnit).isEmpty(); ++r)
                grid->setTextMatrix(r, kRateAmount, text);
        } else {
            grid->setTextMatrix(1, kRateAmount, text);
            row = 2;
        }
    } else if (grid->textMatrix(row, kRateName).isEmpty()) {
        // A row without a unit name takes no amount, and the editor stays where it is.
        return;
    } else {
        grid->setTextMatrix(row, kRateAmount, text);
        // Otherwise the amount is set and the editor moves down one row, e.g. Enter on row 3 sets
        // its amount and places the editor on row 4. Past the last unit the row is empty, so
        // further Enters change nothing.
        ++row;
    }
    placeRateEditor(editor, row);
}

std::vector<masters::UnitRate> frmSalaryScale::rates(const FlexGrid *grid) const
{
    std::vector<masters::UnitRate> list;
    // Rows are read from row 1 up to the first empty unit code, and amounts are taken as typed
    // text, empty ones included.
    for (int row = 1; row < grid->rows() && !grid->textMatrix(row, kRateUnit).isEmpty(); ++row)
        list.push_back({grid->textMatrix(row, kRateUnit), grid->textMatrix(row, kRateName),
                        grid->textMatrix(row, kRateAmount)});
    return list;
}

masters::ScaleEntry frmSalaryScale::entry() const
{
    masters::ScaleEntry e;
    e.code = TxSlNo->text();
    for (int i = 0; i < kScaleFigures; ++i)
        e.figures[size_t(i)] = m_figures[size_t(i)]->text();
    // The scale text is taken from TxScale as shown, not rebuilt from the figures.
    e.text = TxScale->text();
    return e;
}
