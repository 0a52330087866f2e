#pragma once

#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testsupport {

// The settings file written as an administrator writes it, byte for byte.
inline void writeSettingsFile(const QString &text)
{
    const QString path = platform::Settings::filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

// The settings file's text as it stands; empty when there is none.
inline QString settingsFileText()
{
    QFile file(platform::Settings::filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace testsupport
