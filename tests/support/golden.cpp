/*
 * Compares what a report wrote with a golden file, or rewrites that file when
 * TARVELO_UPDATE_GOLDEN is 1. Both checks go through stored, which either returns the file's bytes
 * or writes the fresh output and returns nothing, so the caller skips the comparison.
 */
#include "support/golden.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace golden {

namespace {

// The golden file's contents; with TARVELO_UPDATE_GOLDEN=1 it is written from `fresh`
// instead and nothing is given.
std::optional<QByteArray> stored(const QString &path, const QByteArray &fresh)
{
    QFile file(path);
    // In update mode the test passes without comparing.
    if (qEnvironmentVariableIntValue("TARVELO_UPDATE_GOLDEN") == 1) {
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(fresh);
        return std::nullopt;
    }
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace

void expectLines(const QStringList &lines, const QString &path)
{
    const std::optional<QByteArray> bytes =
        stored(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!bytes)
        return;
    // Blank lines in the file are dropped before comparing, and the written form always ends with
    // a newline.
    const QStringList rows = QString::fromUtf8(*bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The longer side sets the count; a missing line shows as "(no row)".
    const qsizetype n = std::max(rows.size(), lines.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString want = rows.value(i, QStringLiteral("(no row)"));
        const QString got = lines.value(i, QStringLiteral("(no row)"));
        EXPECT_EQ(got.toStdString(), want.toStdString()) << path.toStdString() << " line " << i + 1;
    }
}

void expectBytes(const QByteArray &bytes, const QString &path)
{
    const std::optional<QByteArray> want = stored(path, bytes);
    if (!want || *want == bytes)
        return;
    const QList<QByteArray> wantLines = want->split('\n');
    const QList<QByteArray> gotLines = bytes.split('\n');
    for (qsizetype i = 0; i < std::max(wantLines.size(), gotLines.size()); ++i)
        EXPECT_EQ(gotLines.value(i, "(no line)").toStdString(),
                  wantLines.value(i, "(no line)").toStdString())
            << path.toStdString() << " line " << i + 1;
    // One summary failure naming the file follows the per-line ones.
    ADD_FAILURE() << path.toStdString() << " differs";
}

} // namespace golden
