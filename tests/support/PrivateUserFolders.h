// The user's folders of this test's own for as long as it lives: HOME and the XDG config, data,
// cache and state folders point into one temporary folder, removed at the end. A run stopped
// midway leaves nothing in the run's folders that a later run of the same test would read back,
// and tests side by side never see each other's settings or stores. The runtime folder and the
// session bus stay the run's, since the servers the tests share are found through them.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <optional>
#include <utility>

class PrivateUserFolders
{
public:
    PrivateUserFolders()
    {
        const QDir root(m_dir.path());
        for (std::size_t i = 0; i < folders.size(); ++i) {
            const auto &[variable, folder] = folders[i];
            if (qEnvironmentVariableIsSet(variable))
                m_previous[i] = qgetenv(variable);
            root.mkpath(QString::fromLatin1(folder));
            qputenv(variable, QFile::encodeName(root.filePath(QString::fromLatin1(folder))));
        }
    }
    ~PrivateUserFolders()
    {
        for (std::size_t i = 0; i < folders.size(); ++i) {
            if (m_previous[i])
                qputenv(folders[i].first, *m_previous[i]);
            else
                qunsetenv(folders[i].first);
        }
    }
    PrivateUserFolders(const PrivateUserFolders &) = delete;
    PrivateUserFolders &operator=(const PrivateUserFolders &) = delete;

    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    // The folder that holds them all.
    [[nodiscard]] QString root() const { return m_dir.path(); }

private:
    static constexpr std::array<std::pair<const char *, const char *>, 5> folders{{{"HOME", "home"},
                                                                                   {"XDG_CONFIG_HOME", "config"},
                                                                                   {"XDG_DATA_HOME", "data"},
                                                                                   {"XDG_CACHE_HOME", "cache"},
                                                                                   {"XDG_STATE_HOME", "state"}}};
    QTemporaryDir m_dir;
    std::array<std::optional<QByteArray>, folders.size()> m_previous;
};
