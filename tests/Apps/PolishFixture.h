// The services of per-application polish against the loopback backend, with a scripted catalog,
// a temporary local store and settings of their own.
#pragma once

#include "Apps/Services/AppCategorizationService.h"
#include "Apps/Services/EffectivePolishResolver.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/ToneCatalogService.h"
#include "Apps/Services/UnifiedToneCatalog.h"
#include "Apps/Services/VoiceProfileLoader.h"
#include "Core/SettingsStore.h"
#include "support/BackendHarness.h"
#include "support/RecordingEventLog.h"
#include "support/TemporaryStore.h"

#include <QJsonArray>

struct PolishFixture {
    // Starts the backend with a signed-in user's tokens and builds the services on it.
    [[nodiscard]] bool start();

    // A catalog answer with one row per (id, category, intensity, tone) and no category defaults;
    // a tone that is a null string is left out.
    [[nodiscard]] static QJsonObject catalogAnswer(const QList<QStringList> &rows, const QString &version = u"v1"_qs);
    // Adds a tone preset to the local store.
    void addPreset(const QString &key, bool selected, bool builtIn = false, const QString &caption = u"caption"_qs,
                   int minutesAgo = 0);

    BackendHarness harness;
    TemporaryStore store;
    SettingsStore settings{store.filePath(u"nolvar.conf"_qs)};
    RecordingEventLog eventLog;
    bool authorized = true;
    std::unique_ptr<PerAppSettingsService> perApp;
    std::unique_ptr<AppCategorizationService> categorization;
    std::unique_ptr<ToneCatalogService> toneCatalog;
    std::unique_ptr<UnifiedToneCatalog> unifiedTones;
    std::unique_ptr<VoiceProfileLoader> profileLoader;
    std::unique_ptr<EffectivePolishResolver> resolver;
};
