#include "PolishFixture.h"

#include "Models/ModelContext.h"
#include "Models/TonePreset.h"

#include <QUuid>

using namespace Qt::StringLiterals;

bool PolishFixture::start()
{
    if (!store.isOpen() || !harness.start())
        return false;
    harness.tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
    auto isAuthorized = [this] { return authorized; };
    perApp = std::make_unique<PerAppSettingsService>(settings, eventLog);
    categorization = std::make_unique<AppCategorizationService>(*harness.client, settings, harness.clock, isAuthorized);
    toneCatalog = std::make_unique<ToneCatalogService>(*harness.client, settings, harness.clock, isAuthorized);
    unifiedTones = std::make_unique<UnifiedToneCatalog>(*toneCatalog, store.container());
    profileLoader = std::make_unique<VoiceProfileLoader>(store.container(), settings, harness.clock);
    resolver = std::make_unique<EffectivePolishResolver>(*perApp, *categorization, *profileLoader, settings);
    return true;
}

QJsonObject PolishFixture::catalogAnswer(const QList<QStringList> &rows, const QString &version)
{
    QJsonArray entries;
    for (const QStringList &row : rows) {
        QJsonObject entry{{u"bundle_id"_s, row.at(0)}, {u"category"_s, row.at(1)}, {u"default_intensity"_s, row.at(2)}};
        if (row.size() > 3 && !row.at(3).isNull())
            entry.insert(u"default_tone_key"_s, row.at(3));
        entries.append(entry);
    }
    return {{u"result"_s,
             QJsonObject{{u"version"_s, version}, {u"entries"_s, entries}, {u"category_defaults"_s, QJsonArray()}}}};
}

void PolishFixture::addPreset(const QString &key, bool selected, bool builtIn, const QString &caption, int minutesAgo)
{
    ModelContext &context = store.container().mainContext();
    context.insert(std::make_shared<TonePreset>(QUuid::createUuid(), key, u"Name of "_s + key, caption, builtIn,
                                                selected, harness.clock.now().addSecs(-60 * minutesAgo),
                                                u"voice of "_s + key, 0, 0, 0, 0));
    (void)context.save();
}
