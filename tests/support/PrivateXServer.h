// A headless X server of the test's own, beside the run's display, that the test may end as a
// logout ends the session's: what runs on it loses its display while the test's own windows stay.
// It picks a free display number itself; stopped when it goes out of scope.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

class PrivateXServer
{
public:
    [[nodiscard]] static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

    // Starts the server and waits until it takes connections; false when it does not come up.
    [[nodiscard]] bool start()
    {
        if (!m_number.open())
            return false;
        // The server writes its display number to the descriptor it is given once it listens.
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1024x640x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        const int numberFd = m_number.handle();
        m_server.setChildProcessModifier([numberFd] {
            // dup2 onto itself keeps the close-on-exec flag the file was opened with.
            if (numberFd == 3)
                ::fcntl(3, F_SETFD, 0);
            else
                ::dup2(numberFd, 3);
        });
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && m_server.state() == QProcess::Running) {
            m_number.seek(0);
            const QByteArray written = m_number.readAll().trimmed();
            if (!written.isEmpty()) {
                m_display = QStringLiteral(":") + QString::fromLatin1(written);
                return true;
            }
            QTest::qWait(20);
        }
        return false;
    }
    // ":<number>", as DISPLAY names it; empty before start().
    [[nodiscard]] QString display() const { return m_display; }
    // Ends the server at once, as the end of a session does: every client's connection breaks.
    void end()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        // As a session's server ends: asked to, it closes every client's connection and leaves.
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    ~PrivateXServer() { end(); }

private:
    QProcess m_server;
    QTemporaryFile m_number;
    QString m_display;
};
