#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kSources = QStringLiteral(TARVELO_SOURCE_DIR "/src/");

// A header and its source file make one unit, named by its path under src/ without the
// suffix: "shell/ui/frmMain".
QString unitOf(const QString &pathUnderSources)
{
    return pathUnderSources.left(pathUnderSources.lastIndexOf(QLatin1Char('.')));
}

// The project headers a file includes, as paths under src/: a quoted name is looked for
// beside the file first, as the compiler does, then under src/.
QStringList includedHeaders(const QString &path)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QDir sources(kSources);
    const QString folder = QFileInfo(path).path();
    QStringList headers;
    auto it = include.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        const QString beside = QDir(folder).filePath(name);
        headers << (QFileInfo::exists(beside) ? sources.relativeFilePath(QDir::cleanPath(beside))
                                              : name);
    }
    return headers;
}

// Every source file under src/, as its path under src/.
QStringList sourceFiles()
{
    QStringList files;
    QDirIterator it(kSources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(kSources).relativeFilePath(it.next());
    files.sort();
    return files;
}

bool inWindowLibrary(const QString &file)
{
    return file.contains(QStringLiteral("/ui/"));
}

} // namespace

// The statements of the slips take their look and their boxes from the reports, so nothing
// of the reports, logic or window, includes anything of the slips.
TEST(Layering, TheReportsIncludeNothingOfTheSlips)
{
    QStringList fromReportsToSlips;
    bool inputReportsRead = false;
    for (const QString &file : sourceFiles()) {
        if (!file.startsWith(QStringLiteral("reports/")))
            continue;
        for (const QString &header : includedHeaders(kSources + file)) {
            if (file == QStringLiteral("reports/inputs/inputsheet.cpp")
                && header == QStringLiteral("reports/statementsheet.h")) {
                inputReportsRead = true;
            }
            if (header.startsWith(QStringLiteral("slips/")))
                fromReportsToSlips << file + QStringLiteral(" includes ") + header;
        }
    }
    EXPECT_TRUE(fromReportsToSlips.isEmpty()) << fromReportsToSlips.join(u'\n').toStdString();
    EXPECT_TRUE(inputReportsRead) << "the input reports take the statement look from the reports";
}

// A window opens another through the other's header; the one opened reaches back only
// through something smaller, so no two units of the window libraries include each other.
TEST(Layering, NoTwoUnitsOfTheWindowsIncludeEachOther)
{
    QHash<QString, QSet<QString>> includes;
    for (const QString &file : sourceFiles()) {
        if (!inWindowLibrary(file))
            continue;
        const QString unit = unitOf(file);
        for (const QString &header : includedHeaders(kSources + file)) {
            if (inWindowLibrary(header) && unitOf(header) != unit)
                includes[unit].insert(unitOf(header));
        }
    }
    ASSERT_TRUE(includes.value(QStringLiteral("shell/ui/frmMain"))
                    .contains(QStringLiteral("shell/ui/frmChangeCompany")))
        << "the main window opens the company choice";

    QStringList circles;
    for (auto it = includes.cbegin(); it != includes.cend(); ++it) {
        for (const QString &other : it.value()) {
            if (it.key() < other && includes.value(other).contains(it.key()))
                circles << it.key() + QStringLiteral(" <-> ") + other;
        }
    }
    circles.sort();
    EXPECT_TRUE(circles.isEmpty()) << circles.join(u'\n').toStdString();
}
