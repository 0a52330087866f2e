#include "slipgolden.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace slipgolden {

namespace {

QString colourOf(const platform::Worksheet &sheet, int row)
{
    const platform::CellFormat &f = sheet.format(row, 4);
    if (f.fill == platform::Rgb{0, 64, 64})
        return QStringLiteral("T");
    if (f.fill == platform::Rgb{192, 192, 255})
        return QStringLiteral("N");
    return QString();
}

} // namespace

QStringList sheetLines(const platform::Worksheet &sheet, int first, int last)
{
    QStringList lines;
    for (int row = first; row <= last; ++row) {
        QStringList cells{QString::number(row)};
        for (int col = 1; col <= 5; ++col)
            cells << sheet.text(row, col);
        cells << colourOf(sheet, row);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

void expectGolden(const QStringList &lines, const QString &fileName)
{
    const QString path = QStringLiteral(SLIPS_TEST_DATA "/") + fileName;
    QFile file(path);
    if (qEnvironmentVariableIntValue("TARVELO_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        QTextStream(&file) << lines.join(QLatin1Char('\n')) << '\n';
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList golden =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const qsizetype n = std::max(golden.size(), lines.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString want = golden.value(i, QStringLiteral("(no row)"));
        const QString got = lines.value(i, QStringLiteral("(no row)"));
        EXPECT_EQ(got.toStdString(), want.toStdString())
            << fileName.toStdString() << " line " << i + 1;
    }
}

} // namespace slipgolden
