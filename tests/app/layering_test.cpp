#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kSources = QStringLiteral(TARVELO_SOURCE_DIR "/src/");

// A file's path under src/ without the suffix: "shell/ui/frmMain".
QString stemOf(const QString &pathUnderSources)
{
    return pathUnderSources.left(pathUnderSources.lastIndexOf(QLatin1Char('.')));
}

QString textOf(const QString &pathUnderSources)
{
    QFile file(kSources + pathUnderSources);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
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

// What a file declares or defines at file level, that is in a line that starts in the first
// column (namespaces are not indented, class bodies and function bodies are): the classes
// it gives a body, the functions it only declares, the functions it defines (a member as
// "Class::", a free function by its name).
struct FileLevel
{
    QSet<QString> classes;
    QSet<QString> declared;
    QSet<QString> defined;
};

FileLevel fileLevelOf(const QString &text)
{
    // A construct that starts in the first column, up to its first ';' or '{'; a class's
    // access labels stand in the first column too, but what follows them is its body.
    static const QRegularExpression head(
        QStringLiteral("^(?![\\s#/}]|(?:public|protected|private|Q_SIGNALS)\\b)[^;{}]*[;{]"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression classHead(QStringLiteral("^(?:class|struct)\\s+(\\w+)"));
    static const QRegularExpression member(QStringLiteral("\\b(\\w+)::~?\\w+\\s*\\("));
    static const QRegularExpression function(QStringLiteral("\\b(\\w+)\\s*\\("));
    FileLevel level;
    auto it = head.globalMatch(text);
    while (it.hasNext()) {
        const QString construct = it.next().captured();
        const bool body = construct.endsWith(QLatin1Char('{'));
        if (const auto c = classHead.match(construct); c.hasMatch()) {
            if (body)
                level.classes.insert(c.captured(1));
        } else if (const auto m = member.match(construct); m.hasMatch() && body) {
            level.defined.insert(m.captured(1) + QStringLiteral("::"));
        } else if (const auto f = function.match(construct); f.hasMatch()) {
            (body ? level.defined : level.declared).insert(f.captured(1));
        }
    }
    return level;
}

// The units of the program and the includes between them. A unit is a source file with
// the header of its own name, and with every header whose declarations it defines: a
// source that defines a function a header it includes declares, or a member of a class
// that header gives, is one unit with that header, whatever the header is called. So a
// header of a few procedures that one window defines for the others is that window.
class Units
{
public:
    Units()
    {
        const QStringList files = sourceFiles();
        QHash<QString, FileLevel> levels;
        for (const QString &file : files) {
            levels.insert(file, fileLevelOf(textOf(file)));
            join(file, stemOf(file) + QStringLiteral(".h"));
        }
        for (const QString &source : files) {
            if (!source.endsWith(QStringLiteral(".cpp")))
                continue;
            const FileLevel &defining = levels[source];
            for (const QString &header : includedHeaders(kSources + source)) {
                if (!levels.contains(header))
                    continue;
                const FileLevel &declaring = levels[header];
                bool definesIt = defining.defined.intersects(declaring.declared);
                for (const QString &c : declaring.classes)
                    definesIt = definesIt || defining.defined.contains(c + QStringLiteral("::"));
                if (definesIt)
                    join(source, header);
            }
        }
        for (const QString &file : files) {
            for (const QString &header : includedHeaders(kSources + file)) {
                if (levels.contains(header) && unitOf(file) != unitOf(header))
                    m_includes[unitOf(file)].insert(unitOf(header));
            }
            m_members[unitOf(file)].insert(stemOf(file));
        }
    }

    // A unit by its files' paths without suffix: "shell/ui/frmMain + shell/ui/mainwindow".
    QString name(const QString &unit) const
    {
        QStringList members(m_members.value(unit).cbegin(), m_members.value(unit).cend());
        members.sort();
        return members.join(QStringLiteral(" + "));
    }

    bool includes(const QString &unit, const QString &other) const
    {
        return m_includes.value(unitOf(unit)).contains(unitOf(other));
    }

    // The circles: the strongly connected components of more than one unit, each as its
    // units' names, one a line.
    QStringList circles() const
    {
        QStringList found;
        Tarjan search(m_includes);
        for (const QString &unit : m_members.keys())
            search.visit(unit);
        for (const QStringList &component : search.components) {
            if (component.size() < 2)
                continue;
            QStringList names;
            for (const QString &unit : component)
                names << QStringLiteral("  ") + name(unit);
            names.sort();
            found << names.join(u'\n');
        }
        found.sort();
        return found;
    }

private:
    QString unitOf(const QString &file) const
    {
        QString at = file;
        while (m_parent.contains(at) && m_parent.value(at) != at)
            at = m_parent.value(at);
        return at;
    }

    void join(const QString &a, const QString &b)
    {
        if (!QFileInfo::exists(kSources + b))
            return;
        const QString ra = unitOf(a);
        const QString rb = unitOf(b);
        if (ra != rb)
            m_parent.insert(rb, ra);
    }

    // Tarjan's search for the strongly connected components of the include graph.
    struct Tarjan
    {
        explicit Tarjan(const QHash<QString, QSet<QString>> &includes)
            : graph(includes)
        {
        }

        const QHash<QString, QSet<QString>> &graph;
        QHash<QString, int> index;
        QHash<QString, int> low;
        QStringList stack;
        QSet<QString> onStack;
        QList<QStringList> components;

        void visit(const QString &unit)
        {
            if (index.contains(unit))
                return;
            const int order = int(index.size());
            index.insert(unit, order);
            low.insert(unit, order);
            stack << unit;
            onStack.insert(unit);
            for (const QString &next : graph.value(unit)) {
                if (!index.contains(next)) {
                    visit(next);
                    low[unit] = std::min(low[unit], low[next]);
                } else if (onStack.contains(next)) {
                    low[unit] = std::min(low[unit], index[next]);
                }
            }
            if (low[unit] != index[unit])
                return;
            QStringList component;
            QString member;
            do {
                member = stack.takeLast();
                onStack.remove(member);
                component << member;
            } while (member != unit);
            components << component;
        }
    };

    QHash<QString, QString> m_parent;
    QHash<QString, QSet<QString>> m_includes;
    QHash<QString, QSet<QString>> m_members;
};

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

// A unit reaches another through its header; the one reached reaches back only through
// something smaller below both, so no units include one another in a circle, of two units
// or of more. A header of a few procedures counts with the source that defines them.
TEST(Layering, NoUnitsIncludeOneAnotherInACircle)
{
    const Units units;
    ASSERT_TRUE(units.includes(QStringLiteral("shell/ui/frmMain.cpp"),
                               QStringLiteral("shell/ui/frmChangeCompany.h")))
        << "the main window opens the company choice";

    const QStringList circles = units.circles();
    EXPECT_TRUE(circles.isEmpty()) << circles.join(QStringLiteral("\n\n")).toStdString();
}
