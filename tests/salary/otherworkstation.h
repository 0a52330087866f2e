#pragma once

#include "salary/companyhold.h"

#include <QDate>
#include <QProcess>
#include <QString>

// The salary work of another workstation: the program's whole run of a company's period, or
// its deletion, in a process of its own with a connection of its own to the test server, as a
// clerk at a second workstation starts it. It reports each employee done (a run commits one
// employee a slice) and waits there until it is told to go on, so a test can act while it
// holds the period, or kill it at a known employee.
class OtherWorkstation
{
public:
    using Work = salary::CompanyHold::Work;

    OtherWorkstation(Work work, const QString &comp, const QDate &from, const QDate &to);
    ~OtherWorkstation();
    OtherWorkstation(const OtherWorkstation &) = delete;
    OtherWorkstation &operator=(const OtherWorkstation &) = delete;

    // Waits until `done` employees are through, where the work then waits: false when the
    // work ended before (refused, or failed).
    bool reach(int done);
    // Lets the work go on to its end: whether it completed.
    bool finish();
    // Kills the process, as the program is killed, and waits until the server has freed the
    // company it held.
    void kill();
    // Waits until the work has ended: what it said (its refusal or error), empty when it
    // completed.
    QString message();

private:
    QString m_comp;
    QProcess m_process;
    int m_done = 0;
};
