#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Golden files of the report tests: what a report wrote, compared with the file kept in a
// test data folder. TARVELO_UPDATE_GOLDEN=1 writes the file instead of comparing.
namespace golden {

// Lines compared one by one with the file's lines, every difference printed.
void expectLines(const QStringList &lines, const QString &path);

// Bytes compared with the file's (a print file with its CR LF line ends); the differing
// lines are printed.
void expectBytes(const QByteArray &bytes, const QString &path);

} // namespace golden
