#include "spooler.h"

#include "desktop.h"
#include "platform/settings.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString spoolerPath()
{
    const QString program = Settings::spoolerProgram();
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
    bool printed = false;
    {
        PrintFile file(printFilePath(fileName));
        if (file.open()) {
            write(file);
            printed = file.close() && spool(file.path());
        }
    }
    if (!printed)
        inform(kCannotPrint);
    return printed;
}

} // namespace platform
