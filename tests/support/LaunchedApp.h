// The real executable started in a home of its own, its console (standard output and error
// together) read as it comes, and stopped the way a session manager stops it.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <csignal>

class LaunchedApp
{
public:
    LaunchedApp(const QString &program, QProcessEnvironment environment)
    {
        m_process.setProgram(program);
        m_process.setProcessEnvironment(std::move(environment));
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~LaunchedApp()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    LaunchedApp(const LaunchedApp &) = delete;
    LaunchedApp &operator=(const LaunchedApp &) = delete;

    // Starts it and waits until it says it has started.
    [[nodiscard]] bool start(int timeoutMs = 30000)
    {
        m_process.start();
        return m_process.waitForStarted(5000) && waitForOutput("[Nolvar] started", timeoutMs);
    }
    // Waits until its console holds `text`; false as soon as it has ended without.
    [[nodiscard]] bool waitForOutput(const QByteArray &text, int timeoutMs = 15000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!output().contains(text)) {
            if (m_process.state() == QProcess::NotRunning || waited.elapsed() > timeoutMs)
                return output().contains(text);
            QTest::qWait(20);
        }
        return true;
    }
    [[nodiscard]] bool isRunning() const { return m_process.state() == QProcess::Running; }
    // SIGTERM, then the orderly exit: whether it ended by itself with code 0.
    [[nodiscard]] bool quit(int timeoutMs = 20000)
    {
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), SIGTERM);
        const bool ended = m_process.waitForFinished(timeoutMs);
        m_output += m_process.readAll();
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    [[nodiscard]] QByteArray output()
    {
        m_output += m_process.readAll();
        return m_output;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};
