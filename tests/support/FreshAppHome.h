// A home of its own for one launch of the real executable: private runtime, config and data
// folders, so nothing is shared with another run and the event log can be read back afterwards.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class FreshAppHome
{
public:
    FreshAppHome()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    [[nodiscard]] QString runtimeFolder() const { return m_dir.filePath(QStringLiteral("runtime")); }
    // Where the application's event log journal lands.
    [[nodiscard]] QString journalPath() const { return runtimeFolder() + QStringLiteral("/nolvar/nolvar-debug.jsonl"); }

    // The caller's environment pointed at this home, with `platform` as the Qt platform; an empty
    // one leaves the choice to the application.
    [[nodiscard]] QProcessEnvironment environment(const QString &platform) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        if (platform.isEmpty())
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return env;
    }

private:
    QTemporaryDir m_dir;
};
