#include "SessionFixture.h"

#include "Models/ModelContainerProvider.h"
#include "Models/ModelContext.h"
#include "Models/Record.h"
#include "Models/RecordSchema.h"
#include "Networking/BackendNotifications.h"

#include <QDir>

using namespace Qt::StringLiterals;

SessionFixture::SessionFixture()
    : keychainOwner([this] {
        auto memory = std::make_unique<InMemorySecretStore>();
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
    return store && runtime.isValid() && harness.start();
}

UserSession &SessionFixture::buildSession()
{
    AccountDataEraser::Stores stores;
    stores.mainContext = [this] { return &store->mainContext(); };
    stores.deleteEventJournal = [this] { calls << u"deleteEventJournal"_s; };
    stores.resetPermissionState = [this] { calls << u"resetPermissionState"_s; };
    stores.clearCatalogs = [this] { calls << u"clearCatalogs"_s; };
    stores.clearAppContexts = [this] { calls << u"clearAppContexts"_s; };
    stores.clearClipboardHistory = [this] { calls << u"clearClipboardHistory"_s; };
    stores.resetPerAppSettings = [this] { calls << u"resetPerAppSettings"_s; };
    stores.runtimeFolder = runtime.path();
    session = std::make_unique<UserSession>(keychain, *harness.authService, AccountDataEraser(settings, std::move(stores)),
                                            harness.notifications, harness.clock, log);
    return *session;
}

void SessionFixture::storeSignedIn(const QString &userId, qint64 accessSeconds, bool withRefresh)
{
    const AppleUser user{userId, u"ada@example.org"_s, u"Ada"_s, std::nullopt, harness.clock.now()};
    keychain.write(user.toJsonText(), QString::fromLatin1(KeychainItem::appleUserJson));
    keychain.write(userId, QString::fromLatin1(KeychainItem::userId));
    keychain.setBackendAccessToken(u"access-1"_s, harness.clock.now().addSecs(accessSeconds));
    if (withRefresh)
        keychain.setBackendRefreshToken(u"refresh-1"_s, harness.clock.now().addDays(30));
}

void SessionFixture::seedRecords()
{
    ModelContext &context = store->mainContext();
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
