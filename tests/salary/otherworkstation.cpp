#include "otherworkstation.h"

#include "shell/salarywork.h"
#include "support/testdb.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>

OtherWorkstation::OtherWorkstation(Work work, const QString &comp, const QDate &from,
                                   const QDate &to)
    : m_comp(comp)
{
    QStringList args{comp, from.toString(Qt::ISODate), to.toString(Qt::ISODate)};
    if (work == Work::Deletion)
        args << QStringLiteral("delete");
    m_process.start(QStringLiteral(STEPPED_SALARY_WORK), args);
    EXPECT_TRUE(m_process.waitForStarted());
}

OtherWorkstation::~OtherWorkstation()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

bool OtherWorkstation::reach(int done)
{
    while (m_done < done) {
        if (m_done > 0)
            m_process.write("\n");
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(-1))
                return false; // it ended: nothing more comes
        }
        m_done = QString::fromLatin1(m_process.readLine()).section(QLatin1Char(' '), 0, 0).toInt();
    }
    return true;
}

bool OtherWorkstation::finish()
{
    // No more lines to wait for: the run goes on to its end.
    m_process.closeWriteChannel();
    return message().isEmpty();
}

void OtherWorkstation::kill()
{
    m_process.kill();
    m_process.waitForFinished(-1);
    // The server ends the killed program's session once it sees the connection closed, a
    // moment later, and frees the company with it.
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (shell::salaryWorkGoesElsewhere(testdb::connect(), m_comp) && !deadline.hasExpired())
        QThread::msleep(5);
}

QString OtherWorkstation::message()
{
    m_process.waitForFinished(-1);
    return QString::fromUtf8(m_process.readAllStandardError()).trimmed();
}
