// Every folder one launch of the real executable may write to, fresh and under one root: home,
// the XDG config, data, cache and state folders, the private runtime folder and the temporary
// folder. Nothing is shared with another run, and everything the run left behind can be searched.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

class AppHome
{
public:
    AppHome()
    {
        const QDir root(m_dir.path());
        for (const char *name : {"home", "config", "data", "cache", "state", "runtime", "tmp"})
            root.mkpath(QString::fromLatin1(name));
        QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    // Leaves the folders behind for a look at what a failed run wrote.
    void keep()
    {
        m_dir.setAutoRemove(false);
        qWarning("run folders kept in %s", qPrintable(m_dir.path()));
    }
    // The folder that holds all the others.
    [[nodiscard]] QString root() const { return m_dir.path(); }
    // "home", "config", "data", "cache", "state", "runtime" or "tmp".
    [[nodiscard]] QString path(const char *folder) const { return m_dir.filePath(QString::fromLatin1(folder)); }

    [[nodiscard]] QString settingsPath() const { return path("config") + QStringLiteral("/nolvar/nolvar.conf"); }
    // A user past onboarding: the application starts in the tray, its window opens only when asked.
    void markOnboardingFinished() const
    {
        QDir().mkpath(path("config") + QStringLiteral("/nolvar"));
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("nolvar.onboardingCompleted"), true);
    }
    [[nodiscard]] QString journalPath() const { return path("runtime") + QStringLiteral("/nolvar/nolvar-debug.jsonl"); }
    // The history store and the files SQLite keeps beside it.
    [[nodiscard]] QString historyStorePath() const { return path("data") + QStringLiteral("/nolvar/nolvar.sqlite"); }

    // The caller's environment pointed at these folders, with `platform` as the Qt platform; an
    // empty one leaves the choice to the application.
    [[nodiscard]] QProcessEnvironment environment(const QString &platform = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), path("state"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("TMPDIR"), path("tmp"));
        if (platform.isEmpty())
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return env;
    }

private:
    QTemporaryDir m_dir;
};
