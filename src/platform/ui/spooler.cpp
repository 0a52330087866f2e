/*
 * Writes a print file and passes it to the spooler program set in Printing/Spooler, telling the
 * user which step failed. printAndSpool runs the write callback, then spool, which finds the
 * program through spoolerPath.
 */
#include "spooler.h"

#include "desktop.h"
#include "platform/settings.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {

const QString kNotWritten = QStringLiteral(
    "The print file %1 could not be written: check that its folder can be written.");
const QString kNotSpooled =
    QStringLiteral("The print file %1 is written, but the spooler %2 (setting Printing/Spooler) "
                   "could not be started: check that setting.");

// The system's one line says nothing of where to look; the line below it does.
void tellCannotPrint(const QString &detail)
{
    inform(kCannotPrint + QLatin1Char('\n') + detail);
}

} // namespace

QString spoolerPath()
{
    const QString program = Settings::spoolerProgram();
    // An absolute setting is used as it stands; a bare name such as "spool" is joined to the
    // program's folder.
    if (QDir::isAbsolutePath(program))
        return program;
    return QDir(QCoreApplication::applicationDirPath()).filePath(program);
}

bool spool(const QString &filePath)
{
    return Desktop::instance().startProgram(spoolerPath(), {filePath});
}

bool printAndSpool(const QString &fileName, const std::function<void(PrintFile &)> &write)
{
    const QString path = printFilePath(fileName);
    bool written = false;
    {
        PrintFile file(path);
        if (file.open()) {
            write(file);
            written = file.close();
        }
    }
    if (!written) {
        tellCannotPrint(kNotWritten.arg(path));
        return false;
    }
    if (!spool(path)) {
        tellCannotPrint(kNotSpooled.arg(path, spoolerPath()));
        return false;
    }
    return true;
}

} // namespace platform
