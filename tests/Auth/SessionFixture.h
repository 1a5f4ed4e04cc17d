// A user session over an in-memory secret store, an in-memory local store, a settings file and
// runtime folder of its own, and the loopback backend; the erasure's service hooks record
// their calls in `calls`, and those made while kept recordings were still there in
// `callsWithRecordings`; the signal that stops listening counts as "stopListening".
#pragma once

#include "Auth/UserSession.h"
#include "Core/SettingsStore.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Models/ModelContainer.h"
#include "support/InMemorySecretStore.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/BackendHarness.h"
#include "support/RecordingEventLog.h"

#include <QTemporaryDir>

#include <memory>

class SessionFixture
{
public:
    SessionFixture();

    // Starts the backend; the session is built by buildSession() so tests can store items first.
    [[nodiscard]] bool start();
    UserSession &buildSession();

    // Stores a user record and a token pair as a finished sign-in would, the access token
    // valid for `accessSeconds` and the refresh token for 30 days (or none when false).
    void storeSignedIn(const QString &userId, qint64 accessSeconds = 3600, bool withRefresh = true);
    // The same, stored by an earlier run: this run's keychain has not read any of it yet.
    void storeSignedInByAnEarlierRun(const QString &userId);
    // Puts one record of each user record type into the store.
    void seedRecords();
    [[nodiscard]] int recordCount();
    // A recording in each folder that keeps them (debug audio, retry cache, kept at a quit).
    [[nodiscard]] bool seedRecordingFolders();
    // Which of those folders are still there.
    [[nodiscard]] QStringList recordingFolders() const;
    [[nodiscard]] std::optional<QString> item(const char *name) { return keychain.read(QString::fromLatin1(name)); }

    BackendHarness harness;
    InMemorySecretStore *secrets = nullptr;
    std::unique_ptr<KeychainStorage> keychainOwner;
    KeychainStorage &keychain;
    RecordingEventLog log;
    RecordingAnalyticsSink analytics;
    std::unique_ptr<ModelContainer> store;
    QTemporaryDir settingsDir;
    SettingsStore settings;
    QTemporaryDir runtime;
    QStringList calls;
    QStringList callsWithRecordings;
    // Who was signed in each time the voiceprint and its recordings were cleared ("" for nobody).
    QStringList voiceprintClearedWhileSignedInAs;
    std::unique_ptr<UserSession> session;
};
