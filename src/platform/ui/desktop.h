#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Opening web pages and starting outside programs. Tests install a double that
// records the calls instead.
class Desktop
{
public:
    virtual ~Desktop() = default;
    // Opens an http or https address in the default browser; other schemes are refused.
    virtual bool openUrl(const QString &address) = 0;
    // Starts a program with its arguments, without a shell; returns false when it
    // could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;

    static Desktop &instance();
    static void install(Desktop *desktop);
};

class SystemDesktop : public Desktop
{
public:
    bool openUrl(const QString &address) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
};

bool isWebAddress(const QString &address);

} // namespace platform
