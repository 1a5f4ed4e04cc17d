/*
 * Runs a pulseaudio process of its own on a socket inside a temporary folder and drives it with
 * pactl. start() launches it and then probes with pactl until one probe succeeds; stop(), which
 * the destructor also calls, ends it. The server and each pactl call get the same environment(),
 * so both sides agree on the folder and the socket.
 */
#include "support/PrivateSoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

PrivateSoundServer::~PrivateSoundServer()
{
    stop();
}

bool PrivateSoundServer::isInstalled()
{
    return !QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty() && !QStandardPaths::findExecutable(u"pactl"_s).isEmpty();
}

QString PrivateSoundServer::runtimeFolder() const
{
    return m_dir.filePath(u"pulse"_s);
}

QString PrivateSoundServer::address() const
{
    return u"unix:"_s + runtimeFolder() + u"/native"_s;
}

QProcessEnvironment PrivateSoundServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PULSE_RUNTIME_PATH"_s, runtimeFolder());
    environment.insert(u"PULSE_SERVER"_s, address());
    return environment;
}

bool PrivateSoundServer::start(int timeoutMs)
{
    if (!m_dir.isValid() || !isInstalled() || !QDir().mkpath(runtimeFolder()))
        return false;
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_server.setProcessEnvironment(environment());
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStandardPaths::findExecutable(u"pulseaudio"_s),
                   {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s, u"-L"_s,
                    u"module-native-protocol-unix socket="_s + runtimeFolder() + u"/native"_s});
    if (!m_server.waitForStarted())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    // Checking the state as well ends the wait at once when the server exits early. The deadline
    // is read only between probes, and one pactl call may take 5 s: with 10000 ms, a probe begun
    // at 9.9 s can still succeed near 14.9 s.
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        if (pactl({u"info"_s}))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void PrivateSoundServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    // A server that ignores the polite request for 3 s is killed, so the process is gone before
    // the members are destroyed.
    if (!m_server.waitForFinished(3000)) {
        m_server.kill();
        m_server.waitForFinished(1000);
    }
}

bool PrivateSoundServer::pactl(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStandardPaths::findExecutable(u"pactl"_s), arguments);
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
