// A browser sign-in coordinator wired to the loopback backend, an in-memory secret store, a
// scripted desktop and a recording session; rebuilt on demand as a relaunch would.
#pragma once

#include "Auth/WebAuthCoordinator.h"
#include "Core/SettingsStore.h"
#include "support/RecordingAnalyticsSink.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "support/ForwardingSecretStore.h"
#include "support/InMemorySecretStore.h"
#include "support/BackendHarness.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/RecordingSignInCompletion.h"
#include "support/ScriptedDesktopShell.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>

struct WebAuthFixture {
    using ForwardingStore = ForwardingSecretStore;

    static inline const QUrl kWebBase{QStringLiteral("https://web.nolvar.test/")};

    WebAuthFixture() : settings(std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("settings.conf")))) { }

    [[nodiscard]] bool start()
    {
        if (!harness.start())
            return false;
        relaunch();
        return true;
    }

    // A new coordinator over the same secret store, settings and backend; the cache of the
    // secret store starts empty as in a new process.
    void relaunch()
    {
        coordinator.reset();
        auto owned = std::make_unique<ForwardingStore>(store);
        keychain = std::make_unique<KeychainStorage>(std::move(owned), harness.clock);
        WebAuthCoordinator::Services services{*harness.authService, session, *keychain, *settings, desktop,
                                              harness.clock,        events,  faults,    analytics};
        coordinator = std::make_unique<WebAuthCoordinator>(services, kWebBase, lockPath());
        coordinator->restore();
    }

    [[nodiscard]] QString lockPath() const { return folder.filePath(QStringLiteral("callback.lock")); }

    // Whether another running copy could take the callback lock now.
    [[nodiscard]] bool lockIsFree() const
    {
        const int fd = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

    [[nodiscard]] std::optional<QString> stored(const char *item) const
    {
        return store.peek(KeychainStorage::service(), QString::fromLatin1(item));
    }

    QTemporaryDir folder;
    BackendHarness harness;
    InMemorySecretStore store;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<KeychainStorage> keychain;
    RecordingSignInCompletion session;
    ScriptedDesktopShell desktop;
    RecordingEventLog events;
    RecordingFaultReporter faults;
    RecordingAnalyticsSink analytics;
    std::unique_ptr<WebAuthCoordinator> coordinator;
};
