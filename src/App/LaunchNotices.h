// What a launch tells the user, on the console and in the journal, of what it found amiss: a
// backend it cannot reach, a settings file or a local store it could not use, no private folder
// for temporary files; and the damaged store it put aside when asked to.
#pragma once

#include "Models/DamagedStore.h"

#include <QObject>
#include <QStringList>

#include <optional>

class Container;

class LaunchNotices final : public QObject
{
    Q_OBJECT

public:
    // Asks a launch to put a local store that cannot be opened aside and begin a fresh one.
    static constexpr char moveDamagedStoreAsideOption[] = "--move-damaged-store-aside";

    explicit LaunchNotices(Container &container, QObject *parent = nullptr);

    // The user's request, on the command line, to put a store that cannot be opened aside; a copy
    // that gives way leaves it to the copy that has the store open.
    void moveDamagedStoreAsideOnRequest(const QStringList &arguments, bool givesWay);
    // Once, early in the launch: every one of the notices that applies.
    void reportWhatIsAmiss();

Q_SIGNALS:
    // Something a user starting the application from a terminal must read there too.
    void consoleNotice(const QString &line);

private:
    void reportBackendDeployment();
    // A settings file refused at opening, and then any change of it refused while the app runs:
    // the user and the journal hear where it was kept.
    void reportSettingsSetAside();
    // A store that fell back to memory is said once, with the way out, and journalled.
    void reportStoreState();
    void reportRuntimeFolder();

    Container &m_container;
    std::optional<DamagedStore::Outcome> m_storeMovedAside;
};
