#pragma once

#include "platform/printfile.h"
#include "platform/ui/sheet.h"
#include "platform/workbook.h"
#include "reportwindowtest.h"
#include "sampleperiod.h"
#include "shell/session.h"
#include "support/listlookup.h"

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// A slip window (the pay slip's or the remuneration slip's) over April 2026 of QM, the period
// finalized in TVM; `seed` fills the period's lines before the window opens.
template<class W>
class SlipWindowTest : public ReportWindowTest<W>
{
protected:
    void openOver(void (*seed)())
    {
        mdlTarvelo::session().CompName = QStringLiteral("QM PUBLICATIONS LTD");
        seed();
        this->db().exec(
            QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                           "entry_date,entry_period) values ('TVM','QM','SAL',?,?)"),
            {sampleperiod::kTo, QStringLiteral("01-Apr-2026 To 30-Apr-2026")});
        this->openWindow();
    }

    platform::Worksheet &sheet()
    {
        return this->template control<platform::Sheet>("FbSalary")->worksheet();
    }

    void choosePeriod()
    {
        ASSERT_TRUE(testsupport::lookUpWithF1(
            this->window, this->template control<QLineEdit>("TxPeriod"), QString()));
    }
    void chooseUnit(const QString &name)
    {
        ASSERT_TRUE(testsupport::lookUpWithF1(
            this->window, this->template control<QLineEdit>("TxUnitCode"), name));
    }
    // Types the text into the employee box and takes the first row the lookup lists.
    void chooseEmployee(const QString &text)
    {
        auto *box = this->template control<QLineEdit>("TxEmpCode");
        box->setText(text);
        ASSERT_TRUE(testsupport::lookUpWithF1(this->window, box, QString()));
    }
    void show()
    {
        QTest::mouseClick(this->template control<QPushButton>("CmShow"), Qt::LeftButton);
    }

    // The codes of the blocks on the sheet, in their order.
    QStringList blockCodes()
    {
        QStringList codes;
        for (int row = 4; row <= sheet().maxRows(); ++row) {
            const QString text = sheet().text(row, 1);
            if (text.startsWith(QStringLiteral("Code ")))
                codes << text.section(QStringLiteral(" : "), 1);
        }
        return codes;
    }

    static QByteArray printedSlips()
    {
        QFile file(platform::printFilePath(QStringLiteral("slip.prn")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
};
