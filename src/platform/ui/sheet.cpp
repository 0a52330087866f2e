#include "sheet.h"

#include "units.h"

#include "platform/xlswriter.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QGridLayout>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>

#include <algorithm>

namespace platform {

namespace {

constexpr int kBordersRole = Qt::UserRole + 1;
// Cell tips stand out from the sheet: black bold Arial 9 on yellow.
const QString kTipStyle = QStringLiteral(
    "QToolTip { color: black; background-color: rgb(255, 255, 0); font-family: Arial; "
    "font-size: 9pt; font-weight: bold; font-style: normal; }");
// How far to the left an empty cell looks for text running on into it.
constexpr int kOverflowReach = 64;

QColor toColor(const Rgb &c)
{
    return QColor(c.red, c.green, c.blue);
}

Qt::Alignment verticalOf(const CellFormat &f)
{
    switch (f.vAlign) {
    case VAlign::Top: return Qt::AlignTop;
    case VAlign::Center: return Qt::AlignVCenter;
    case VAlign::Bottom: break;
    }
    return Qt::AlignBottom;
}

} // namespace

// One rectangle of the sheet on show: the main pane, or the frozen rows, the frozen
// columns or their corner.
class SheetModel : public QAbstractTableModel
{
public:
    struct Window
    {
        const Worksheet *sheet = nullptr;
        int firstRow = 1;
        int rowLimit = -1; // -1: to the sheet's last row
        int firstCol = 1;
        int colLimit = -1;
        friend bool operator==(const Window &, const Window &) = default;
    };

    SheetModel(const Sheet *owner, QObject *parent)
        : QAbstractTableModel(parent)
        , m_owner(owner)
    {
    }

    const Window &window() const { return m_window; }
    int sheetRow(int modelRow) const { return m_window.firstRow + modelRow; }
    int sheetCol(int modelCol) const { return m_window.firstCol + modelCol; }
    QFont fontFor(int style) const { return m_owner->fontFor(style); }
    const Sheet *owner() const { return m_owner; }

    void setWindow(const Window &window)
    {
        if (window == m_window) {
            sync();
            return;
        }
        beginResetModel();
        m_window = window;
        m_rows = wanted(m_window.sheet ? m_window.sheet->maxRows() : 0, m_window.firstRow,
                        m_window.rowLimit);
        m_cols = wanted(m_window.sheet ? m_window.sheet->maxCols() : 0, m_window.firstCol,
                        m_window.colLimit);
        endResetModel();
    }

    // Follows the sheet's size without a reset, so the view keeps its place.
    void sync()
    {
        if (!m_window.sheet)
            return;
        const int rows = wanted(m_window.sheet->maxRows(), m_window.firstRow, m_window.rowLimit);
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
        const int cols = wanted(m_window.sheet->maxCols(), m_window.firstCol, m_window.colLimit);
        if (cols > m_cols) {
            beginInsertColumns({}, m_cols, cols - 1);
            m_cols = cols;
            endInsertColumns();
        } else if (cols < m_cols) {
            beginRemoveColumns({}, cols, m_cols - 1);
            m_cols = cols;
            endRemoveColumns();
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_cols;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !m_window.sheet)
            return {};
        const Worksheet &ws = *m_window.sheet;
        const int r = sheetRow(index.row());
        const int c = sheetCol(index.column());
        switch (role) {
        case Qt::DisplayRole: return ws.text(r, c);
        case Qt::ToolTipRole:
            return m_owner->textTips() && ws.hasData(r, c) ? QVariant(ws.text(r, c)) : QVariant();
        case Qt::FontRole: return m_owner->fontFor(ws.styleAt(r, c));
        case Qt::ForegroundRole: {
            const Rgb &color = ws.format(r, c).textColor;
            return color == Rgb{} ? QVariant() : QVariant(QBrush(toColor(color)));
        }
        case Qt::BackgroundRole: {
            const auto &fill = ws.format(r, c).fill;
            return fill ? QVariant(QBrush(toColor(*fill))) : QVariant();
        }
        case Qt::TextAlignmentRole: {
            const CellFormat &f = ws.format(r, c);
            Qt::Alignment h = Qt::AlignLeft;
            switch (f.hAlign) {
            case HAlign::General: {
                // Values stand right, as spreadsheets stand them, dates among them.
                const CellType t = ws.type(r, c);
                h = t == CellType::Text ? Qt::AlignLeft : Qt::AlignRight;
                break;
            }
            case HAlign::Left: h = Qt::AlignLeft; break;
            case HAlign::Center: h = Qt::AlignHCenter; break;
            case HAlign::Right: h = Qt::AlignRight; break;
            }
            return QVariant::fromValue(h | verticalOf(f));
        }
        case kBordersRole: {
            const Borders &b = ws.format(r, c).borders;
            return int(b.left) | int(b.right) << 1 | int(b.top) << 2 | int(b.bottom) << 3;
        }
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        if (role != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? m_owner->columnHeading(sheetCol(section))
                                             : QString::number(sheetRow(section));
    }

private:
    static int wanted(int sheetSize, int first, int limit)
    {
        const int n = std::max(0, sheetSize - first + 1);
        return limit >= 0 ? std::min(n, limit) : n;
    }

    const Sheet *m_owner;
    Window m_window;
    int m_rows = 0;
    int m_cols = 0;
};

namespace {

// The pixels a row needs to show a line of text in the font whole, placed up and down as
// `v` says, over the grid line below it. Whole is judged by the ink of capitals, ascenders,
// descenders, digits and brackets, not by the font's ascent, which keeps room above the
// capitals for accents: so a line of Arial 10 keeps to a row of the default height.
int lineHeight(const QFont &font, VAlign v)
{
    const QFontMetrics fm(font);
    const QRect ink = fm.tightBoundingRect(QStringLiteral("ABCHbdfhklgjpqy0189([])"));
    const int up = -ink.top();         // ink above the baseline
    const int down = ink.bottom() + 1; // ink on and below it
    const int ascent = fm.ascent();
    const int descent = fm.descent();
    int text = 0;
    switch (v) {
    case VAlign::Top: text = ascent + down; break;
    case VAlign::Center:
        text = std::max({up + down, ascent - descent + 2 * down, descent - ascent + 2 * up});
        break;
    case VAlign::Bottom:
        // A pixel clear above the ink, which would otherwise meet the row above.
        text = descent + up + 1;
        break;
    }
    return text + 1;
}

// The row holds no value but the one at `col`.
bool aloneInRow(const Worksheet &ws, int row, int col)
{
    const int last = ws.lastCol();
    for (int c = 1; c <= last; ++c) {
        if (c != col && ws.hasData(row, c))
            return false;
    }
    return true;
}

// The column whose text may run on into the empty cell (row, col), 0 when none: the
// nearest value to its left, when it is a left-aligned text alone in its row (a title).
// In a row of values every value stays in its column, so none reads as belonging to the
// next.
int runOnSource(const Worksheet &ws, int row, int col)
{
    if (ws.hasData(row, col))
        return 0;
    for (int sc = col - 1; sc >= 1 && col - sc <= kOverflowReach; --sc) {
        if (!ws.hasData(row, sc))
            continue;
        const CellFormat &sf = ws.format(row, sc);
        if (!aloneInRow(ws, row, sc) || ws.type(row, sc) != CellType::Text || sf.wrap
            || ws.mergeAt(row, sc) || (sf.hAlign != HAlign::General && sf.hAlign != HAlign::Left)
            || ws.colHidden(sc))
            return 0;
        return sc;
    }
    return 0;
}

// The text of the cell `source` of a row that runs on: its pixels from `left` to before
// `right`, in the coordinates of the view that draws the cell.
struct RunOn
{
    int source = 0;
    int left = 0;
    int right = 0;
};

// Draws a cell with the grid and its borders, and the part of a text that runs on from the
// left into an empty cell; each cell draws only inside itself, so any repaint comes out
// whole. The delegate draws the grid, not the view: a text that runs on crosses the line
// between its cells, which the view would draw through it.
class SheetDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *model = static_cast<const SheetModel *>(index.model());
        const Worksheet &ws = *model->window().sheet;
        const int r = model->sheetRow(index.row());
        const int c = model->sheetCol(index.column());
        const CellFormat &f = ws.format(r, c);

        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.textElideMode = Qt::ElideNone;
        if (f.wrap)
            opt.features |= QStyleOptionViewItem::WrapText;
        else
            opt.features &= ~QStyleOptionViewItem::WrapText;
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // The fill takes the whole cell; the text and the borders keep off the grid's lines
        // at its right and bottom.
        if (opt.backgroundBrush.style() != Qt::NoBrush)
            painter->fillRect(option.rect, opt.backgroundBrush);
        const bool grid = ws.gridVisible();
        if (grid)
            opt.rect.adjust(0, 0, -1, -1);
        const std::optional<RunOn> runOn = runOnIn(option, *model, ws, r, c);
        // A text that runs on is drawn by the same hand in its own cell as in the cells it
        // runs into, so that it lines up where it crosses from one to the next.
        if (runOn && runOn->source == c)
            opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        bool crossed = false;
        if (runOn) {
            paintRunOnText(painter, option.rect, opt.rect, *runOn,
                           model->fontFor(ws.styleAt(r, runOn->source)),
                           ws.format(r, runOn->source), ws.text(r, runOn->source),
                           option.palette.color(QPalette::Text));
            crossed = runOn->right > option.rect.right() && c < ws.maxCols()
                      && runOnSource(ws, r, c + 1) == runOn->source;
        }
        if (grid)
            paintGrid(painter, option, !crossed);
        paintBorders(painter, opt.rect, f.borders);
    }

private:
    // What the cell (r, c) shows of a text that runs on: its own text, wider than itself,
    // running on into the next cell, or the part of a text from the left (looked for into
    // the frozen columns too) that reaches into this empty cell.
    static std::optional<RunOn> runOnIn(const QStyleOptionViewItem &option,
                                        const SheetModel &model, const Worksheet &ws, int r,
                                        int c)
    {
        const auto *view = qobject_cast<const QTableView *>(option.widget);
        if (!view)
            return {};
        const bool own = ws.hasData(r, c);
        const int source = own ? (runOnSource(ws, r, c + 1) == c ? c : 0) : runOnSource(ws, r, c);
        if (source == 0)
            return {};
        int sourceLeft = option.rect.left();
        if (!own) {
            const Sheet *sheet = model.owner();
            const QRect inSheet = sheet->cellRect(r, source);
            if (inSheet.isEmpty())
                return {};
            sourceLeft = view->viewport()->mapFrom(sheet, inSheet.topLeft()).x();
        }
        const int left = textLeft(view, sourceLeft);
        const int right = left
                          + QFontMetrics(model.fontFor(ws.styleAt(r, source)))
                                .horizontalAdvance(ws.text(r, source));
        if (right <= (own ? option.rect.right() : option.rect.left()))
            return {};
        return RunOn{source, left, right};
    }

    static int textLeft(const QWidget *view, int cellLeft)
    {
        return cellLeft + view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view)
               + 1;
    }

    // Draws the part inside `cell` of a text that runs on, placed up and down in `textArea`
    // as the cell's own text would be.
    static void paintRunOnText(QPainter *painter, const QRect &cell, const QRect &textArea,
                               const RunOn &runOn, const QFont &font, const CellFormat &sf,
                               const QString &text, const QColor &defaultColor)
    {
        painter->save();
        painter->setClipRect(cell);
        painter->setFont(font);
        painter->setPen(sf.textColor == Rgb{} ? defaultColor : toColor(sf.textColor));
        const QRect textRect(runOn.left, textArea.top(), runOn.right - runOn.left + 1,
                             textArea.height());
        painter->drawText(textRect, int(Qt::AlignLeft | verticalOf(sf)), text);
        painter->restore();
    }

    // The grid as the table view draws it: a line along the bottom and the right edge of
    // each cell, the right one left out where a text runs on across it.
    static void paintGrid(QPainter *painter, const QStyleOptionViewItem &option, bool right)
    {
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const QColor color = QColor::fromRgba(
            QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
        painter->save();
        painter->setPen(QPen(color, 1));
        const QRect &rect = option.rect;
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        if (right)
            painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->restore();
    }

    static void paintBorders(QPainter *painter, const QRect &rect, const Borders &b)
    {
        if (!b.any())
            return;
        painter->save();
        painter->setPen(QPen(Qt::black, 1));
        if (b.left)
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
        if (b.right)
            painter->drawLine(rect.topRight(), rect.bottomRight());
        if (b.top)
            painter->drawLine(rect.topLeft(), rect.topRight());
        if (b.bottom)
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }
};

} // namespace

class SheetPane : public QTableView
{
public:
    explicit SheetPane(QWidget *parent)
        : QTableView(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);
        // The sheet is only read: Tab and Shift+Tab leave it for the window's next or previous
        // control, as they leave any box; the arrow keys move between its cells.
        setTabKeyNavigation(false);
        // The delegate draws the grid (as the sheet says), around texts that run on.
        setShowGrid(false);
        for (QHeaderView *h : {horizontalHeader(), verticalHeader()}) {
            h->setMinimumSectionSize(1);
            h->setHighlightSections(false);
        }
        verticalHeader()->setDefaultSectionSize(twipsToPixels(Worksheet::kDefaultRowTwips));
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setDefaultSectionSize(twipsToPixels(Worksheet::kDefaultColTwips));
        horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    }

    // Lays the rows out now, so scrolling works before the first paint.
    void settle()
    {
        executeDelayedItemsLayout();
        updateGeometries();
    }

    QSet<int> customRows;
    // The pane that takes the focus when it comes here: the main one, for the frozen rows and
    // columns, so that a click on a heading leaves the sheet one stop whose arrow keys move.
    SheetPane *focusTaker = nullptr;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        if (focusTaker) {
            focusTaker->setFocus(event->reason());
            return;
        }
        QTableView::focusInEvent(event);
    }
};

Sheet::Sheet(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(1, 1, 1, 1);
    m_grid->setSpacing(0);
    auto *delegate = new SheetDelegate(this);
    const char *names[] = {"paneCorner", "paneTop", "paneLeft", "paneMain"};
    for (int p = Corner; p <= Main; ++p) {
        auto *view = new SheetPane(this);
        view->setObjectName(QString::fromLatin1(names[p]));
        auto *model = new SheetModel(this, this);
        view->setModel(model);
        view->setItemDelegate(delegate);
        m_panes[size_t(p)] = view;
        m_models[size_t(p)] = model;
        if (p != Main) {
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Tab comes into the sheet at its main pane only, and a click on the frozen rows
            // or columns puts the focus there too: the sheet is one stop among the controls.
            view->setFocusPolicy(Qt::ClickFocus);
        }
    }
    for (int p = Corner; p < Main; ++p)
        m_panes[size_t(p)]->focusTaker = m_panes[Main];
    m_grid->addWidget(m_panes[Corner], 0, 0);
    m_grid->addWidget(m_panes[Top], 0, 1);
    m_grid->addWidget(m_panes[Left], 1, 0);
    m_grid->addWidget(m_panes[Main], 1, 1);
    m_grid->setRowStretch(1, 1);
    m_grid->setColumnStretch(1, 1);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("sheetTabs"));
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setExpanding(false);
    m_grid->addWidget(m_tabs, 2, 0, 1, 2, Qt::AlignLeft);

    for (int p = Corner; p <= Main; ++p) {
        SheetPane *view = m_panes[size_t(p)];
        const Pane pane = Pane(p);
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, pane](const QModelIndex &current) { paneCurrentChanged(pane, current); });
        connect(view, &QTableView::clicked, this, [this, pane](const QModelIndex &i) {
            const SheetModel *m = m_models[size_t(pane)];
            Q_EMIT clicked(m->sheetRow(i.row()), m->sheetCol(i.column()));
        });
        connect(view, &QTableView::doubleClicked, this, [this, pane](const QModelIndex &i) {
            const SheetModel *m = m_models[size_t(pane)];
            Q_EMIT dblClicked(m->sheetRow(i.row()), m->sheetCol(i.column()));
        });
        // A column widened by hand keeps its width, in the file too.
        connect(view->horizontalHeader(), &QHeaderView::sectionResized, this,
                [this, pane](int logical, int, int size) {
                    if (m_applying || size <= 0)
                        return;
                    const int col = m_models[size_t(pane)]->sheetCol(logical);
                    if (shownWidth(col) != size)
                        worksheet().setColWidthTwips(col, int(pixelsToTwips(size)));
                });
    }
    // The frozen panes scroll with the main one.
    const auto follow = [this](QScrollBar *a, QScrollBar *b) {
        connect(a, &QScrollBar::valueChanged, b, &QScrollBar::setValue);
        connect(b, &QScrollBar::valueChanged, a, &QScrollBar::setValue);
    };
    follow(m_panes[Main]->horizontalScrollBar(), m_panes[Top]->horizontalScrollBar());
    follow(m_panes[Main]->verticalScrollBar(), m_panes[Left]->verticalScrollBar());
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_applying && index >= 0)
            setActiveSheet(index);
    });

    m_book.setListener(this);
    m_shown = nullptr;
    refresh();
}

Sheet::~Sheet()
{
    m_book.setListener(nullptr);
    // The views go before the book whose sheets their models read.
    for (SheetPane *&view : m_panes) {
        delete view;
        view = nullptr;
    }
    for (SheetModel *&model : m_models) {
        delete model;
        model = nullptr;
    }
}

void Sheet::setBook(Workbook &&book)
{
    m_book = std::move(book);
    m_fonts.clear();
    m_shown = nullptr;
    m_row = 0;
    m_col = 0;
    refresh();
}

void Sheet::setActiveSheet(int index)
{
    m_book.setActiveSheet(index);
    refresh();
}

void Sheet::workbookChanged(const Worksheet *sheet, int changes)
{
    if (sheet && sheet != &m_book.active() && !(changes & Sheets))
        return;
    m_pending |= changes;
    if (!m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(
            this, [this] { if (m_scheduled) refresh(); }, Qt::QueuedConnection);
    }
}

void Sheet::refresh()
{
    if (!m_models[Main])
        return;
    m_scheduled = false;
    const int pending = m_pending;
    m_pending = 0;
    const Worksheet *active = &m_book.active();
    const bool switched = active != m_shown;
    m_shown = active;
    if (switched || (pending & Sheets))
        syncTabs();
    if (switched || (pending & Layout)) {
        layOut();
    } else if (pending & Cells) {
        for (SheetModel *m : m_models)
            m->sync();
        // A font given to cells already laid out can want a taller row.
        if (fitRows())
            layOut();
    }
    for (SheetPane *view : m_panes)
        view->viewport()->update();
    if (switched) {
        m_row = 0;
        m_col = 0;
        Q_EMIT activeSheetChanged(m_book.activeSheet());
    }
}

void Sheet::syncTabs()
{
    m_applying = true;
    while (m_tabs->count() > m_book.sheetCount())
        m_tabs->removeTab(m_tabs->count() - 1);
    for (int i = 0; i < m_book.sheetCount(); ++i) {
        if (i < m_tabs->count())
            m_tabs->setTabText(i, m_book.sheet(i).name());
        else
            m_tabs->addTab(m_book.sheet(i).name());
    }
    m_tabs->setCurrentIndex(m_book.activeSheet());
    m_tabs->setVisible(m_book.sheetCount() > 1);
    m_applying = false;
}

int Sheet::runOnFrom(int row, int col) const
{
    return runOnSource(m_book.active(), row, col);
}

int Sheet::shownWidth(int col) const
{
    const int designed = twipsToPixels(m_book.active().colWidthTwips(col));
    if (designed <= 0 || col >= int(m_fitted.size()))
        return designed;
    return std::max(designed, m_fitted[size_t(col)]);
}

void Sheet::fitColumns()
{
    const Worksheet &ws = m_book.active();
    // The text margins and the grid line, and a little to spare for rounding.
    const int margin =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 5;
    m_fitted = widerTexts(
        ws, [&ws, margin](int col) { return twipsToPixels(ws.colWidthTwips(col)) - margin; },
        m_fonts);
    for (int &width : m_fitted) {
        if (width > 0)
            width += margin;
    }
}

int Sheet::shownHeight(int row) const
{
    const Worksheet &ws = m_book.active();
    const int twips = ws.rowHeightTwips(row);
    if (twips == 0)
        return 0;
    return std::max(twipsToPixels(twips), m_tallRows.value(row));
}

bool Sheet::fitRows()
{
    const Worksheet &ws = m_book.active();
    const int rows = ws.lastRow();
    const int cols = std::min(ws.lastCol(), ws.maxCols());
    std::vector<bool> shownCols(size_t(std::max(cols, 0) + 1));
    for (int c = 1; c <= cols; ++c)
        shownCols[size_t(c)] = !ws.colHidden(c);
    // By style, 0 until worked out.
    std::vector<int> needs(size_t(m_book.styleCount()), 0);
    QHash<int, int> tall;
    for (int r = 1; r <= rows; ++r) {
        int height = 0;
        for (int c = 1; c <= cols; ++c) {
            if (!shownCols[size_t(c)])
                continue;
            const int style = ws.styleAt(r, c);
            int &need = needs[size_t(style)];
            if (need == 0)
                need = lineHeight(fontFor(style), m_book.style(style).vAlign);
            height = std::max(height, need);
        }
        if (height > twipsToPixels(ws.rowHeightTwips(r)))
            tall.insert(r, height);
    }
    if (tall == m_tallRows)
        return false;
    m_tallRows = std::move(tall);
    return true;
}

void Sheet::layOut()
{
    m_applying = true;
    fitColumns();
    fitRows();
    const Worksheet &ws = m_book.active();
    const int fr = ws.frozenRows();
    const int fc = ws.frozenCols();
    const SheetModel::Window windows[4] = {
        {&ws, 1, fr, 1, fc},
        {&ws, 1, fr, fc + 1, -1},
        {&ws, fr + 1, -1, 1, fc},
        {&ws, fr + 1, -1, fc + 1, -1},
    };
    const bool shown[4] = {fr > 0 && fc > 0, fr > 0, fc > 0, true};
    const int headerWidth =
        fontMetrics().horizontalAdvance(QString::number(std::max(ws.maxRows(), 99))) + 12;
    for (int p = Corner; p <= Main; ++p) {
        SheetPane *view = m_panes[size_t(p)];
        m_models[size_t(p)]->setWindow(shown[p] ? windows[p] : SheetModel::Window{});
        view->setVisible(shown[p]);
        const bool topRow = p == Corner || p == Top;
        const bool leftCol = p == Corner || p == Left;
        view->horizontalHeader()->setVisible(m_headers && (topRow || fr == 0));
        view->verticalHeader()->setVisible(m_headers && (leftCol || fc == 0));
        view->verticalHeader()->setFixedWidth(headerWidth);
        if (shown[p])
            layOutPane(Pane(p));
    }
    if (fr > 0) {
        int height = m_headers ? m_panes[Top]->horizontalHeader()->sizeHint().height() : 0;
        for (int r = 1; r <= fr; ++r)
            height += shownHeight(r);
        m_panes[Top]->setFixedHeight(height + 1);
        m_panes[Corner]->setFixedHeight(height + 1);
    }
    if (fc > 0) {
        int width = m_headers ? headerWidth : 0;
        for (int c = 1; c <= fc; ++c) {
            if (!ws.colHidden(c))
                width += shownWidth(c);
        }
        m_panes[Left]->setFixedWidth(width + 1);
        m_panes[Corner]->setFixedWidth(width + 1);
    }
    m_applying = false;
}

void Sheet::layOutPane(Pane pane)
{
    SheetPane *view = m_panes[size_t(pane)];
    const SheetModel *model = m_models[size_t(pane)];
    const SheetModel::Window &w = model->window();
    const Worksheet &ws = *w.sheet;
    for (int i = 0; i < model->columnCount(); ++i) {
        const int col = w.firstCol + i;
        const bool hidden = ws.colHidden(col);
        view->setColumnHidden(i, hidden);
        if (!hidden)
            view->setColumnWidth(i, shownWidth(col));
    }
    const int rows = model->rowCount();
    QHeaderView *vh = view->verticalHeader();
    for (int i : std::as_const(view->customRows)) {
        if (i < rows) {
            view->setRowHidden(i, false);
            vh->resizeSection(i, vh->defaultSectionSize());
        }
    }
    view->customRows.clear();
    const auto layOutRow = [&](int row) {
        const int i = row - w.firstRow;
        if (i < 0 || i >= rows || view->customRows.contains(i))
            return;
        if (const int height = shownHeight(row); height == 0)
            view->setRowHidden(i, true);
        else
            view->setRowHeight(i, height);
        view->customRows.insert(i);
    };
    const QHash<int, int> &heights = ws.customRowHeights();
    for (auto it = heights.cbegin(); it != heights.cend(); ++it)
        layOutRow(it.key());
    for (auto it = m_tallRows.cbegin(); it != m_tallRows.cend(); ++it)
        layOutRow(it.key());
    view->clearSpans();
    const int lastRow = w.firstRow + rows - 1;
    const int lastCol = w.firstCol + model->columnCount() - 1;
    for (const CellRange &m : ws.merges()) {
        const int r1 = std::max(m.row1, w.firstRow);
        const int r2 = std::min(m.row2, lastRow);
        const int c1 = std::max(m.col1, w.firstCol);
        const int c2 = std::min(m.col2, lastCol);
        if (r1 > r2 || c1 > c2 || (r1 == r2 && c1 == c2))
            continue;
        view->setSpan(r1 - w.firstRow, c1 - w.firstCol, r2 - r1 + 1, c2 - c1 + 1);
    }
}

void Sheet::paneCurrentChanged(Pane pane, const QModelIndex &index)
{
    if (m_applying || !index.isValid())
        return;
    const SheetModel *model = m_models[size_t(pane)];
    const int row = model->sheetRow(index.row());
    const int col = model->sheetCol(index.column());
    m_applying = true;
    for (int p = Corner; p <= Main; ++p) {
        if (p != pane)
            m_panes[size_t(p)]->selectionModel()->clear();
    }
    m_applying = false;
    if (row == m_row && col == m_col)
        return;
    m_row = row;
    m_col = col;
    Q_EMIT currentCellChanged(row, col);
}

Sheet::Pane Sheet::paneOf(int row, int col) const
{
    const Worksheet &ws = m_book.active();
    const bool frozenRow = row <= ws.frozenRows();
    const bool frozenCol = col <= ws.frozenCols();
    if (frozenRow)
        return frozenCol ? Corner : Top;
    return frozenCol ? Left : Main;
}

void Sheet::setCurrentCell(int row, int col)
{
    if (m_scheduled)
        refresh();
    if (row < 1 || col < 1)
        return;
    const Pane pane = paneOf(row, col);
    const SheetModel *model = m_models[size_t(pane)];
    const QModelIndex index =
        model->index(row - model->window().firstRow, col - model->window().firstCol);
    if (!index.isValid())
        return;
    SheetPane *view = m_panes[size_t(pane)];
    view->settle();
    view->setCurrentIndex(index);
    view->scrollTo(index);
}

int Sheet::topRow() const
{
    const SheetModel *model = m_models[Main];
    const int r = m_panes[Main]->rowAt(0);
    return model->window().firstRow + std::max(0, r);
}

void Sheet::setTopRow(int row)
{
    if (m_scheduled)
        refresh();
    const SheetModel *model = m_models[Main];
    const int i = row - model->window().firstRow;
    if (i < 0 || i >= model->rowCount())
        return;
    SheetPane *view = m_panes[Main];
    view->settle();
    view->verticalScrollBar()->setValue(i);
}

void Sheet::showRow(int row)
{
    if (m_scheduled)
        refresh();
    const SheetModel *model = m_models[Main];
    const int i = row - model->window().firstRow;
    if (i < 0 || i >= model->rowCount() || model->columnCount() == 0)
        return;
    SheetPane *view = m_panes[Main];
    view->settle();
    view->scrollTo(model->index(i, std::max(0, view->currentIndex().column())));
}

QRect Sheet::cellRect(int row, int col) const
{
    if (row < 1 || col < 1)
        return {};
    const Pane pane = paneOf(row, col);
    const SheetModel *model = m_models[size_t(pane)];
    const QModelIndex index =
        model->index(row - model->window().firstRow, col - model->window().firstCol);
    const SheetPane *view = m_panes[size_t(pane)];
    if (!index.isValid() || !view->isVisible())
        return {};
    const QRect r = view->visualRect(index);
    return r.translated(view->viewport()->mapTo(this, QPoint(0, 0)));
}

void Sheet::setHeadersVisible(bool visible)
{
    m_headers = visible;
    layOut();
}

void Sheet::setColumnHeadings(const QStringList &headings)
{
    m_columnHeadings = headings;
    layOut();
}

QString Sheet::columnHeading(int col) const
{
    const QString heading = m_columnHeadings.value(col - 1);
    return heading.isEmpty() ? columnLetters(col) : heading;
}

void Sheet::setTextTips(bool on)
{
    m_textTips = on;
    // The tip takes its look from the widget it shows for, so the sheet carries it.
    setStyleSheet(on ? kTipStyle : QString());
}

bool Sheet::exportXls(const QString &path, QString *error) const
{
    return platform::exportXls(m_book, path, error, xlsWidths(m_book));
}

bool Sheet::exportSheetXls(const QString &path, const QString &sheetName, QString *error) const
{
    const int sheet = m_book.activeSheet();
    return platform::exportXlsSheet(m_book, sheet, sheetName, path, error,
                                    xlsWidths(m_book, sheet));
}

QFont Sheet::fontFor(int style) const
{
    return m_fonts.at(style);
}

} // namespace platform
