// A session bus of a test's own, and the desktop's secret store on it.
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// A bus daemon for one test alone, so copies of the application other tests start never meet
// the ones started there.
class PrivateBus
{
public:
    bool start()
    {
        // A session bus that starts nothing on demand: what a copy finds on it, the test put there.
        QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir="
            + m_folder.path().toLocal8Bit()
            + "</listen>"
              "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
              "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address=1")});
        m_daemon.start();
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return false;
        address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
        return !address.isEmpty();
    }
    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }

    QString address;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
};

// The desktop's secret store on that bus, as a signed-in desktop has one.
class PrivateKeyring
{
public:
    bool start(const QString &busAddress)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        QDir(m_home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
        m_daemon.setProcessEnvironment(env);
        m_daemon.setProgram(QStringLiteral("gnome-keyring-daemon"));
        m_daemon.setArguments(
            {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        m_daemon.start();
        if (!m_daemon.waitForStarted(5000))
            return false;
        m_daemon.write("pw");
        m_daemon.closeWriteChannel();
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("nolvar-keyring-wait"));
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    // A keyring daemon wedged (stopped), and going on again: the bus still takes every message
    // for it, and nothing answers until it goes on.
    void pause() { ::kill(pid_t(m_daemon.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_daemon.processId()), SIGCONT); }
    ~PrivateKeyring()
    {
        resume();
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }

private:
    QTemporaryDir m_home;
    QProcess m_daemon;
};
