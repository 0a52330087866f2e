/*
 * Typed tests run the same checks against the salary slip window and the remuneration slip window.
 * For each type, EitherSlipWindowTest opens the window over a period that its traits' seed fills.
 * Each test drives the window through the fixture's helpers (choose period, unit or employee,
 * press Show) and through the prompts double. That double records messages and save requests, and
 * it answers from queues the test fills beforehand. The traits hold the values the tests read that
 * differ between the two windows.
 */
#include "slips/slipsheet.h"
#include "slips/ui/frmAllowanceSlip.h"
#include "slips/ui/frmSalarySlip.h"

#include "platform/ui/spooler.h"
#include "sampleperiod.h"
#include "slipgolden.h"
#include "slipwindowtest.h"
#include "support/doubles.h"
#include "support/slip_builders.h"
#include "support/xlsreadback.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonObject>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

using platform::Answer;

// The behaviour the pay slip window and the remuneration slip window share, with what each
// shows of the sample period.
template<class W>
struct SlipWindowTraits;

// For this seed, the salary window's full-company build gives 4 blocks, and E0003's slip shown
// alone ends on sheet row 20.
template<>
struct SlipWindowTraits<frmSalarySlip>
{
    static constexpr const char *caption = "Salary Slip";
    static constexpr void (*seed)() = sampleperiod::seed;
    static constexpr int companyBlocks = 4;
    static constexpr int lastRowOfE0003 = 20;
    static constexpr const char *unitPrint = "slip_unit_build.prn";
};

// The remuneration seed gives one block more than the salary one, and a shorter E0003 slip that
// ends on row 18.
template<>
struct SlipWindowTraits<frmAllowanceSlip>
{
    static constexpr const char *caption = "Remuneration Slip";
    static constexpr void (*seed)() = sampleperiod::seedRemuneration;
    static constexpr int companyBlocks = 5;
    static constexpr int lastRowOfE0003 = 18;
    static constexpr const char *unitPrint = "remuneration_unit_build.prn";
};

template<class W>
class EitherSlipWindowTest : public SlipWindowTest<W>
{
protected:
    using Traits = SlipWindowTraits<W>;

    // The database comes up first because openOver seeds it and inserts the finalize row before it
    // opens the window.
    void SetUp() override
    {
        DbTest::SetUp();
        this->openOver(Traits::seed);
    }
};

using SlipWindows = ::testing::Types<frmSalarySlip, frmAllowanceSlip>;
// Each TYPED_TEST below runs once for each window type in SlipWindows.
TYPED_TEST_SUITE(EitherSlipWindowTest, SlipWindows);

TYPED_TEST(EitherSlipWindowTest, AFailedQueryIsReportedAndTheWindowStaysUsable)
{
    this->choosePeriod();
    {
        // The table is missing only while `gone` lives, so the first Show fails against it. The
        // Show after the block must then succeed with the full block count, which shows the
        // failure left the window usable.
        slipdata::MissingTable gone(QStringLiteral("hr0910.hr_emp_sal_det"));
        this->show();
    }
    // The failed build gives exactly one prompt, names the table and leaves no block on the sheet.
    ASSERT_EQ(this->prompts.shown.size(), 1u);
    EXPECT_TRUE(this->prompts.lastText().contains(QStringLiteral("hr_emp_sal_det")));
    EXPECT_TRUE(this->blockCodes().isEmpty());
    this->show();
    EXPECT_EQ(this->prompts.lastText(), QStringLiteral("Pay Slip Generated.   "));
    EXPECT_EQ(this->blockCodes().size(), TestFixture::Traits::companyBlocks);
}

TYPED_TEST(EitherSlipWindowTest, ASecondShorterBuildLeavesNothingOfTheFirst)
{
    this->choosePeriod();
    this->show();
    ASSERT_EQ(this->blockCodes().size(), TestFixture::Traits::companyBlocks);
    // After the full build, narrowing to one employee must rebuild from scratch, so only E0003's
    // block may remain.
    this->chooseEmployee(QStringLiteral("E0003"));
    this->show();
    EXPECT_EQ(this->blockCodes(), QStringList{"E0003"});
    const int last = TestFixture::Traits::lastRowOfE0003;
    EXPECT_EQ(this->sheet().text(last, 1), QStringLiteral("20260430*-*E3"));
    // Every cell in columns 1 to 5 from the row after E0003's last down to maxRows must be empty,
    // so nothing of the longer first build survives.
    for (int row = last + 1; row <= this->sheet().maxRows(); ++row) {
        for (int col = 1; col <= 5; ++col)
            ASSERT_TRUE(this->sheet().text(row, col).isEmpty()) << row << " " << col;
    }
}

TYPED_TEST(EitherSlipWindowTest, ExportProposesTheCaptionAndWritesOnlyWhenAsked)
{
    testsupport::PromptsDouble &asked = this->prompts;
    QPushButton *exportButton = this->template control<QPushButton>("CmExport");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slips.xls"));
    // The first click, made before any build, is answered with a cancelled dialog. The dialog must
    // still have been offered with the window caption as file name, and nothing is shown or
    // written.
    asked.savePaths.push_back(std::nullopt); // Cancel
    QTest::mouseClick(exportButton, Qt::LeftButton);
    ASSERT_EQ(asked.saveRequests.size(), 1u);
    EXPECT_EQ(asked.saveRequests[0].fileName,
              QString::fromLatin1(TestFixture::Traits::caption));
    EXPECT_TRUE(asked.shown.empty());
    EXPECT_FALSE(QFile::exists(path));

    this->choosePeriod();
    this->show();
    asked.shown.clear();
    asked.savePaths.push_back(path);
    QTest::mouseClick(exportButton, Qt::LeftButton);
    // Once a period is built, the proposed name is the built sheet's title text instead of the
    // caption.
    EXPECT_EQ(asked.saveRequests.back().fileName,
              QStringLiteral("Pay Slip For The Month of  April-2026"));
    EXPECT_EQ(asked.texts(), QStringList{"Export complete."});
    EXPECT_EQ(asked.titles(), QStringList{"Result"});
    ASSERT_TRUE(QFile::exists(path));
    {
        SCOPED_TRACE("the row markers stay out of sight in the file as on screen");
        QString error;
        const QJsonObject file = xlsreadback::sheet(xlsreadback::read(path, &error));
        // Read back, the file must hide only the marker column, and it must record a custom height
        // only for row 1.
        EXPECT_EQ(file.value(QStringLiteral("hidden")).toArray(), QJsonArray{slips::kMarkerCol})
            << error.toStdString();
        EXPECT_EQ(file.value(QStringLiteral("heights")).toObject(),
                  (QJsonObject{{QStringLiteral("1"), 315}}))
            << "the 12-point title row is as tall as its font needs, the others keep the default";
    }
    // What stands in the file now must survive the exports that write nothing.
    {
        // Overwriting the export with known bytes lets each case below detect any write.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("kept");
    }

    struct Case
    {
        const char *name;
        std::optional<QString> chosen;
        std::deque<Answer> answers;
        QStringList messages;
    };
    // There are two ways to write nothing. One is choosing the existing path and answering No to
    // the overwrite question, which must be asked. The other is cancelling the dialog, which must
    // show no message.
    const Case cases[] = {
        {"No at the overwrite question", path, {Answer::No},
         {"Are you sure you want to overwrite"}},
        {"Cancel in the dialog", std::nullopt, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        asked.shown.clear();
        asked.savePaths.push_back(c.chosen);
        asked.answers = c.answers;
        QTest::mouseClick(exportButton, Qt::LeftButton);
        EXPECT_EQ(asked.texts(), c.messages);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("kept"));
    }
}

// A company's slips run past the 65,536 rows of an .xls sheet: the export refuses them before a
// file is asked for, saying how many rows they take and that a unit's slips at a time fit. The
// formats left below the last slip count for nothing.
TYPED_TEST(EitherSlipWindowTest, SlipsLongerThanAnXlsSheetAreRefusedSayingWhy)
{
    // 4000 employees, each with a BASIC PAY debit line and a PF credit line, make a sheet whose
    // last value row is 72001.
    std::vector<slips::SlipLine> lines;
    for (int n = 1; n <= 4000; ++n) {
        slips::SlipLine l;
        // Serials are zero-padded to 7 digits and codes to 4: n = 12 gives EQMTVM0000012 and
        // E0012.
        l.serial = QStringLiteral("EQMTVM%1").arg(n, 7, 10, QChar('0'));
        l.code = QStringLiteral("E%1").arg(n, 4, 10, QChar('0'));
        l.name = QStringLiteral("NAME %1").arg(n);
        l.order = 1;
        for (const auto &[group, head] : {std::pair{1, "BASIC PAY"}, std::pair{2, "PF"}}) {
            l.group = group;
            l.headName = QString::fromLatin1(head);
            (group == 1 ? l.dr : l.cr) = 1000;
            lines.push_back(l);
        }
    }
    platform::Worksheet &ws = this->sheet();
    // The sheet is written directly, without Show, after clearSlipBody empties it.
    slips::clearSlipBody(ws);
    slips::writeSlipTable(ws, slips::buildSlipBlocks(lines, {}, sampleperiod::kTo,
                                                     slips::paySlipOptions(QStringLiteral("QM"))));
    ASSERT_EQ(ws.lastValueRow(), 72001);

    testsupport::PromptsDouble &asked = this->prompts;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slips.xls"));
    // A save path is queued but must never be asked for, because the refusal comes before the
    // dialog.
    asked.savePaths = {path};
    QTest::mouseClick(this->template control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(asked.texts(), QStringList{QStringLiteral(
                                 "Export did not succeed.\nThe sheet has 72,001 rows; an .xls "
                                 "file holds at most 65,536 rows a sheet. Show the slips of one "
                                 "unit at a time to export them.")});
    EXPECT_EQ(asked.titles(), QStringList{QStringLiteral("Result")});
    EXPECT_TRUE(asked.saveRequests.empty());
    EXPECT_FALSE(QFile::exists(path));

    // Clearing contents from row 60001 down leaves values only up to row 60000, while lastRow
    // still reports a row past 65536. The export then succeeds, so the limit is checked against
    // value rows.
    ws.clearRange({60001, 1, ws.maxRows(), slips::kSlipCols}, platform::Clear::Contents);
    ASSERT_GT(ws.lastRow(), 65536);
    asked.shown.clear();
    QTest::mouseClick(this->template control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(asked.texts(), QStringList{QStringLiteral("Export complete.")});
    EXPECT_TRUE(QFile::exists(path));
}

TYPED_TEST(EitherSlipWindowTest, PrintHandsTheBuiltSlipsToTheSpoolerAsTheGoldenFile)
{
    // The desktop double records program launches in `started` as program and arguments.
    testsupport::DesktopDouble desktop;
    this->choosePeriod();
    this->chooseUnit(QStringLiteral("HEAD"));
    this->show();
    this->prompts.shown.clear();
    // Print must show no message and launch the spooler once, with the slip print file as its only
    // argument. The bytes of that file must match the traits' expected print for unit HEAD.
    QTest::mouseClick(this->template control<QPushButton>("CmPrint"), Qt::LeftButton);
    EXPECT_TRUE(this->prompts.shown.empty());
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].first, platform::spoolerPath());
    EXPECT_EQ(desktop.started[0].second,
              QStringList{platform::printFilePath(QStringLiteral("slip.prn"))});
    slipgolden::expectGoldenBytes(this->printedSlips(),
                                  QString::fromLatin1(TestFixture::Traits::unitPrint));
}

// Every identity label is padded to 8 characters before its " : ", and the screen draws the
// identity lines so that the padding lines the colons up: in each description column, the colon
// of every identity line stands as far from the start of its text as the others.
TYPED_TEST(EitherSlipWindowTest, TheColonsOfTheIdentityLinesLineUpOnScreen)
{
    this->choosePeriod();
    this->show();
    // The sheet control is refreshed before the model of its main pane is read.
    platform::Sheet *sheet = this->template control<platform::Sheet>("FbSalary");
    sheet->refresh();
    auto *pane = sheet->findChild<QTableView *>(QStringLiteral("paneMain"));
    ASSERT_NE(pane, nullptr);
    const QAbstractItemModel *model = pane->model();
    const qsizetype labelWidth = 8;
    // Sheet columns 1 and 3 are the description columns; they are model columns 0 and 2.
    for (const int col : {1, 3}) {
        SCOPED_TRACE(col);
        QStringList texts;
        std::vector<double> colons; // from the start of the text, in the cell's font
        for (int i = 0; i < model->rowCount(); ++i) {
            const QModelIndex cell = model->index(i, col - 1);
            const QString text = cell.data(Qt::DisplayRole).toString();
            // An identity line has " : " right after its 8-character label. left(9) therefore
            // takes the label and the space before the colon, and its advance in the cell's own
            // font is where the colon starts.
            if (text.mid(labelWidth, 3) != QStringLiteral(" : "))
                continue;
            texts << text;
            colons.push_back(QFontMetricsF(cell.data(Qt::FontRole).value<QFont>())
                                 .horizontalAdvance(text.left(labelWidth + 1)));
        }
        ASSERT_FALSE(colons.empty());
        for (size_t i = 0; i < colons.size(); ++i)
            EXPECT_DOUBLE_EQ(colons[i], colons.front())
                << texts[qsizetype(i)].toStdString() << " against "
                << texts.front().toStdString();
    }
}

TYPED_TEST(EitherSlipWindowTest, CloseUnloadsTheWindow)
{
    QTest::mouseClick(this->template control<QPushButton>("CmClose"), Qt::LeftButton);
    // Close only schedules the deletion; flushing DeferredDelete events destroys the window, which
    // nulls the guarded pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(this->window.isNull());
}
