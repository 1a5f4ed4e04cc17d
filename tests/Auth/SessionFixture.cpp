/*
 * Builds a UserSession on in-memory and temporary storage and lets a test fill that storage before
 * the session looks at it. The constructor ties the keychain to a secret store that stays
 * reachable through a raw pointer. The sign-in helpers put items there, and buildSession() then
 * restores the user from them, so they have to run first. The erasure's hooks and the recording
 * helpers share the runtime folder, so a hook can note what was still on disk when it was called.
 */
#include "SessionFixture.h"

#include "support/ForwardingSecretStore.h"

#include "Models/ModelContainerProvider.h"
#include "Models/ModelContext.h"
#include "Models/Record.h"
#include "Models/RecordSchema.h"
#include "Networking/BackendNotifications.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace
{
// Named here, not taken from the erasure's own list: a folder the list forgets must show. The
// last stands for the folder outside the runtime folder that keeps what a quit kept for a retry.
QStringList recordingFolderNames()
{
    return {u"nolvar-debug-audio"_s, u"nolvar-retry-cache"_s, u"kept-at-quit"_s};
}
}

SessionFixture::SessionFixture()
    : keychainOwner([this] {
        // harness and secrets are declared before keychainOwner, so both are initialised when this
        // lambda runs. Declared after it, secrets would have its nullptr initialiser run later and
        // wipe the pointer taken here.
        auto memory = std::make_unique<InMemorySecretStore>();
        // Taken before the move, after which memory no longer leads to the object. The pointer
        // does not own it.
        secrets = memory.get();
        return std::make_unique<KeychainStorage>(std::move(memory), harness.clock);
    }())
    , keychain(*keychainOwner)
    , store(ModelContainer::openInMemory())
    , settings(settingsDir.filePath(u"settings.ini"_s))
{
}

bool SessionFixture::start()
{
    // store is null if the in-memory container failed to open. The backend is started last, once
    // both storage checks have passed.
    return store && runtime.isValid() && harness.start();
}

UserSession &SessionFixture::buildSession()
{
    // Takes a name and returns the callback that records it. The folders are looked at when the
    // callback runs, not when it is made, so the order of the erasure's steps shows up in
    // callsWithRecordings.
    const auto hook = [this](const QString &name) {
        return [this, name] {
            calls << name;
            if (!recordingFolders().isEmpty())
                callsWithRecordings << name;
        };
    };
    AccountDataEraser::Stores stores;
    stores.mainContext = [this] { return &store->mainContext(); };
    stores.deleteEventJournal = hook(u"deleteEventJournal"_s);
    stores.resetPermissionState = hook(u"resetPermissionState"_s);
    stores.clearCatalogs = hook(u"clearCatalogs"_s);
    stores.clearAppContexts = hook(u"clearAppContexts"_s);
    stores.clearClipboardHistory = hook(u"clearClipboardHistory"_s);
    stores.resetPerAppSettings = hook(u"resetPerAppSettings"_s);
    // session is read at the time of the call: a user id here means the voiceprint went before the
    // sign-out finished.
    stores.clearVoiceprint = [this, clear = hook(u"clearVoiceprint"_s)] {
        clear();
        voiceprintClearedWhileSignedInAs << (session ? session->currentUserId().value_or(QString()) : QString());
    };
    stores.resetVoiceBaselines = hook(u"resetVoiceBaselines"_s);
    stores.clearSpeakerStatistics = hook(u"clearSpeakerStatistics"_s);
    stores.runtimeFolder = runtime.path();
    // Kept below the runtime folder here, so recordingFolders() can look for every name under one
    // root.
    stores.quitRetryFolder = QDir(runtime.path()).filePath(u"kept-at-quit"_s);
    session = std::make_unique<UserSession>(keychain, *harness.authService, AccountDataEraser(settings, std::move(stores)),
                                            harness.notifications, analytics, harness.clock, log);
    // Reads the keychain, so items stored after this call are not part of the restored user.
    session->restoreStoredUser();
    return *session;
}

void SessionFixture::storeSignedIn(const QString &userId, qint64 accessSeconds, bool withRefresh)
{
    const UserAccount user{userId, u"ada@example.org"_s, u"Ada"_s, std::nullopt, harness.clock.now()};
    keychain.write(user.toJsonText(), QString::fromLatin1(KeychainItem::appleUserJson));
    keychain.write(userId, QString::fromLatin1(KeychainItem::userId));
    // Counted from the harness clock, not the system's: 20 gives a token that expires once the
    // test has moved that clock on by 20 s.
    keychain.setBackendAccessToken(u"access-1"_s, harness.clock.now().addSecs(accessSeconds));
    if (withRefresh)
        keychain.setBackendRefreshToken(u"refresh-1"_s, harness.clock.now().addDays(30));
}

void SessionFixture::storeSignedInByAnEarlierRun(const QString &userId)
{
    // A second KeychainStorage over the same secrets. It is gone when this method returns, and the
    // items are left for the fixture's own keychain to find.
    KeychainStorage earlier(std::make_unique<ForwardingSecretStore>(*secrets), harness.clock);
    const UserAccount user{userId, u"ada@example.org"_s, u"Ada"_s, std::nullopt, harness.clock.now().addDays(-400)};
    earlier.write(user.toJsonText(), QString::fromLatin1(KeychainItem::appleUserJson));
    earlier.write(userId, QString::fromLatin1(KeychainItem::userId));
    earlier.setBackendAccessToken(u"access-1"_s, harness.clock.now().addSecs(3600));
    earlier.setBackendRefreshToken(u"refresh-1"_s, harness.clock.now().addDays(30));
}

void SessionFixture::seedRecords()
{
    ModelContext &context = store->mainContext();
    // recordCount() walks the same schema list, so a record type added there is both seeded and
    // counted.
    for (const RecordSchema *schema : ModelContainerProvider::schemaTypes())
        context.insert(schema->make());
    context.save();
}

int SessionFixture::recordCount()
{
    int count = 0;
    for (const RecordSchema *schema : ModelContainerProvider::schemaTypes())
        count += store->mainContext().countRecords(*schema, {});
    return count;
}

bool SessionFixture::seedRecordingFolders()
{
    for (const QString &name : recordingFolderNames()) {
        const QString path = QDir(runtime.path()).filePath(name);
        QFile recording(path + u"/take-1.wav"_s);
        // The order matters: the file can only be opened once mkpath() has made its folder. The
        // write must report all four bytes of "RIFF".
        if (!QDir().mkpath(path) || !recording.open(QIODevice::WriteOnly) || recording.write("RIFF") != 4)
            return false;
    }
    return true;
}

QStringList SessionFixture::recordingFolders() const
{
    QStringList present;
    for (const QString &name : recordingFolderNames()) {
        // The folder itself counts, so one that was emptied but not removed is still reported.
        if (QDir(runtime.path()).exists(name))
            present << name;
    }
    return present;
}
