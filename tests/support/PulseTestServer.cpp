/*
 * Runs a headless pulseaudio on a socket in a temporary folder and controls it from the outside:
 * modules are loaded and unloaded through pactl, samples go in through fifos, and signals freeze
 * and continue the process. start() has to succeed before the other calls have a server to reach.
 * Loading a module yields the index that unloadModule() takes later, and the source name given at
 * loading is what feed() uses to find the fifo. While the server is paused, pactl calls run into
 * their timeout.
 */
#include "support/PulseTestServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>
#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace
{
// Applied twice in start(), first to launching the process and then to waiting for an answer, so a
// failing start can take about 16 s plus a last probe.
constexpr int startTimeoutMs = 8000;
}

PulseTestServer::PulseTestServer()
    : m_dir(QDir::tempPath() + u"/nolvar-pulse-XXXXXX"_s)
{
}

PulseTestServer::~PulseTestServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A stopped process does not act on SIGTERM until it is continued; without this, ending a
    // paused server would wait out the 3 s and need the kill.
    resume();
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool PulseTestServer::start(QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!m_dir.isValid())
        return fail(u"no temporary folder"_s);
    const QString root = m_dir.path();
    QDir(root).mkpath(u"runtime"_s);
    QDir(root).mkpath(u"state"_s);
    QFile::setPermissions(root + u"/runtime"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, root);
    environment.insert(u"XDG_RUNTIME_DIR"_s, root + u"/runtime"_s);
    environment.insert(u"PULSE_RUNTIME_PATH"_s, root + u"/runtime"_s);
    environment.insert(u"PULSE_STATE_PATH"_s, root + u"/state"_s);
    environment.remove(u"PULSE_SERVER"_s);
    // Off every session bus (also the one found through the X display): the run's own sound server
    // or another test's holds org.PulseAudio1 there, and a server that finds the name taken exits.
    environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    environment.remove(u"DISPLAY"_s);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(u"pulseaudio"_s,
                    {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s,
                     u"--log-level=error"_s,
                     u"-L"_s, u"module-native-protocol-unix socket=%1/native auth-anonymous=1"_s.arg(root)});
    if (!m_process.waitForStarted(startTimeoutMs))
        return fail(u"pulseaudio did not start: "_s + m_process.errorString());

    const QDeadlineTimer deadline(startTimeoutMs);
    while (!deadline.hasExpired()) {
        // A server that exits early is reported at once with its exit code, instead of as a
        // timeout.
        if (m_process.state() == QProcess::NotRunning)
            return fail(u"pulseaudio exited with code %1"_s.arg(m_process.exitCode()));
        // The socket file can exist before the server answers, so pactl has the last word; looking
        // for the file first avoids launching pactl in vain.
        if (QFile::exists(root + u"/native"_s) && pactl({u"info"_s}, 1000))
            return true;
        QThread::msleep(50);
    }
    return fail(u"pulseaudio did not answer in time"_s);
}

bool PulseTestServer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString PulseTestServer::address() const
{
    return u"unix:"_s + m_dir.path() + u"/native"_s;
}

qint64 PulseTestServer::pid() const
{
    return m_process.processId();
}

// An empty string is still success, for commands that print nothing; only std::nullopt means
// failure. unloadModule() relies on that difference.
std::optional<QString> PulseTestServer::pactl(const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PULSE_SERVER"_s, address());
    environment.insert(u"HOME"_s, m_dir.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_dir.path() + u"/runtime"_s);
    process.setProcessEnvironment(environment);
    process.start(u"pactl"_s, arguments);
    // Against a paused server pactl would hang, so it is killed and reaped here before the
    // QProcess is destroyed.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// On success pactl prints the new module's index on a line: "23\n" is trimmed and becomes 23.
// Output that is not a number counts as failure.
std::optional<int> PulseTestServer::loadModule(const QStringList &arguments)
{
    const auto output = pactl(QStringList{u"load-module"_s} + arguments);
    if (!output)
        return std::nullopt;
    bool ok = false;
    const int index = output->trimmed().toInt(&ok);
    return ok ? std::optional(index) : std::nullopt;
}

QString PulseTestServer::fifoPath(const QString &sourceName) const
{
    return m_dir.path() + u'/' + sourceName + u".fifo"_s;
}

std::optional<int> PulseTestServer::loadPipeSource(const QString &name, const QString &properties, int rate, int channels)
{
    // The module makes the fifo itself: a leftover one would make loading fail.
    QFile::remove(fifoPath(name));
    QStringList arguments{u"module-pipe-source"_s, u"source_name="_s + name, u"file="_s + fifoPath(name),
                          u"format=s16le"_s, u"rate=%1"_s.arg(rate), u"channels=%1"_s.arg(channels)};
    // The single quotes keep a list with spaces, such as "device.bus=bluetooth
    // device.form_factor=headset", together as one module argument. No shell is involved, so they
    // reach pactl as written.
    if (!properties.isEmpty())
        arguments.append(u"source_properties='%1'"_s.arg(properties));
    return loadModule(arguments);
}

std::optional<int> PulseTestServer::loadNullSink(const QString &name, const QString &properties)
{
    QStringList arguments{u"module-null-sink"_s, u"sink_name="_s + name};
    if (!properties.isEmpty())
        arguments.append(u"sink_properties='%1'"_s.arg(properties));
    return loadModule(arguments);
}

bool PulseTestServer::unloadModule(int index)
{
    return pactl({u"unload-module"_s, QString::number(index)}).has_value();
}

// The samples must match the format the source was loaded with: at the default 16000 Hz, mono, 16
// bits, one second is 32000 bytes. A partial write counts as failure.
bool PulseTestServer::feed(const QString &sourceName, const QByteArray &samples)
{
    QFile fifo(fifoPath(sourceName));
    if (!fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    return fifo.write(samples) == samples.size();
}

void PulseTestServer::pause()
{
    // The isRunning() check matters beyond tidiness: processId() is 0 without a process, and
    // kill(0, ...) would signal the test's own process group.
    if (isRunning() && !m_paused) {
        ::kill(pid_t(pid()), SIGSTOP);
        m_paused = true;
    }
}

void PulseTestServer::resume()
{
    if (isRunning() && m_paused) {
        ::kill(pid_t(pid()), SIGCONT);
        m_paused = false;
    }
}
