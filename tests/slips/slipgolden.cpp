#include "slipgolden.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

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

int lastMarkedRow(const platform::Worksheet &sheet)
{
    int row = sheet.maxRows();
    while (row > 3 && sheet.text(row, 5).isEmpty())
        --row;
    return row;
}

namespace {

// The golden file's contents; with TARVELO_UPDATE_GOLDEN=1 it is written from `fresh` instead and
// nothing is given.
std::optional<QByteArray> golden(const QString &fileName, const QByteArray &fresh)
{
    const QString path = QStringLiteral(SLIPS_TEST_DATA "/") + fileName;
    QFile file(path);
    if (qEnvironmentVariableIntValue("TARVELO_UPDATE_GOLDEN") == 1) {
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(fresh);
        return std::nullopt;
    }
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace

void expectGolden(const QStringList &lines, const QString &fileName)
{
    const std::optional<QByteArray> bytes =
        golden(fileName, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!bytes)
        return;
    const QStringList rows = QString::fromUtf8(*bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const qsizetype n = std::max(rows.size(), lines.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString want = rows.value(i, QStringLiteral("(no row)"));
        const QString got = lines.value(i, QStringLiteral("(no row)"));
        EXPECT_EQ(got.toStdString(), want.toStdString())
            << fileName.toStdString() << " line " << i + 1;
    }
}

void expectGoldenBytes(const QByteArray &bytes, const QString &fileName)
{
    const std::optional<QByteArray> want = golden(fileName, bytes);
    if (!want || *want == bytes)
        return;
    const QList<QByteArray> wantLines = want->split('\n');
    const QList<QByteArray> gotLines = bytes.split('\n');
    for (qsizetype i = 0; i < std::max(wantLines.size(), gotLines.size()); ++i)
        EXPECT_EQ(gotLines.value(i, "(no line)").toStdString(),
                  wantLines.value(i, "(no line)").toStdString())
            << fileName.toStdString() << " line " << i + 1;
    ADD_FAILURE() << fileName.toStdString() << " differs";
}

} // namespace slipgolden
