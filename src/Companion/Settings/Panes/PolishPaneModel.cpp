/*
 * Edits the polish defaults kept in two places: style, prompt and intensity in the settings store,
 * tone presets as objects in the model store. Settings edits come back to the page through the
 * store's changed signal, filtered by key, and preset edits through the context's objectsChanged.
 * Missing seeds are inserted when the pane appears and again before a tone is marked, so the mark
 * has an object to land on. Both of those paths end in save(), which sets or clears the error
 * shown to the user.
 */
#include "Companion/Settings/Panes/PolishPaneModel.h"

#include "Apps/PolishSettings.h"
#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/TonePresetLocalization.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/SettingsServices.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/PolishIntensity.h"
#include "Core/PolishStyleSource.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Localization/LocalizationController.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
QList<std::shared_ptr<TonePreset>> storedPresets(ModelContainer *store)
{
    if (!store)
        return {};
    return store->mainContext().fetch<TonePreset>(FetchDescriptor{{}, {SortDescriptor{TonePreset::CreatedAt, true}}});
}

// Missing settings give an empty raw value, and a value that does not parse is treated alike: both
// count as Tidy, so the blurb has an intensity to describe.
PolishIntensity currentIntensity(const SettingsStore *settings)
{
    const QString raw = settings ? settings->get(AppsSettings::defaultPolishIntensity) : QString();
    return PolishIntensities::fromRawValue(raw).value_or(PolishIntensity::Tidy);
}

// The stored name and caption go along with the key, so the localization has both at hand when it
// picks the text to show.
QVariantMap presetRow(const QString &keyRaw, const QString &displayName, const QString &caption, bool selected)
{
    return {{u"keyRaw"_s, keyRaw},
            {u"title"_s, TonePresetLocalization::displayName(keyRaw, displayName)},
            {u"caption"_s, TonePresetLocalization::caption(keyRaw, caption)},
            {u"selected"_s, selected}};
}
}

PolishPaneModel::PolishPaneModel(QObject *parent)
    : PolishPaneModel(CompanionServices::settings(), CompanionServices::store(), DesignSystemServices::clock(),
                      SettingsServices::eventLog(), parent)
{
}

// Clock and log are not owned and not tracked, so both must outlive this model; settings and store
// are held weakly and checked before use.
PolishPaneModel::PolishPaneModel(SettingsStore *settings, ModelContainer *store, Clock &clock, EventLog *log,
                                 QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_store(store)
    , m_clock(clock)
    , m_log(log)
{
    if (m_settings) {
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            // Built once, on the first change. Other keys in the shared store are ignored, so
            // unrelated settings do not make the page read again.
            static const QSet<QString> keys{PolishSettings::globalStyleSource.name(),
                                            PolishSettings::globalCustomPrompt.name(),
                                            AppsSettings::defaultPolishIntensity.name()};
            if (keys.contains(key))
                Q_EMIT settingsChanged();
        });
    }
    // Queued: reading the presets fetches from the context, which must not happen while it is
    // still announcing its own change.
    if (m_store) {
        connect(&m_store->mainContext(), &ModelContext::objectsChanged, this, &PolishPaneModel::presetsChanged,
                Qt::QueuedConnection);
    }
    // The blurb, the option labels and the preset titles are translated text behind three
    // different signals. A new language changes none of the stored data, so all three are emitted
    // here by hand.
    if (LocalizationController *localization = CompanionServices::localization()) {
        connect(localization, &LocalizationController::localeChanged, this, [this] {
            Q_EMIT languageChanged();
            Q_EMIT settingsChanged();
            Q_EMIT presetsChanged();
        });
    }
}

bool PolishPaneModel::isCustomPrompt() const
{
    return m_settings
        && m_settings->get(PolishSettings::globalStyleSource) == PolishStyleSources::rawValue(PolishStyleSource::CustomPrompt);
}

QString PolishPaneModel::prompt() const
{
    return m_settings ? m_settings->get(PolishSettings::globalCustomPrompt) : QString();
}

void PolishPaneModel::setPrompt(const QString &prompt)
{
    // Kept exactly as typed: the resolution decides what a blank prompt means.
    if (m_settings && prompt != this->prompt())
        m_settings->set(PolishSettings::globalCustomPrompt, prompt);
}

QString PolishPaneModel::intensity() const
{
    // An intensity never set reads as Tidy, whatever built-in value the setting itself carries.
    return m_settings && m_settings->isSet(AppsSettings::defaultPolishIntensity)
        ? m_settings->get(AppsSettings::defaultPolishIntensity)
        : PolishIntensities::rawValue(PolishIntensity::Tidy);
}

void PolishPaneModel::setIntensity(const QString &raw)
{
    // Raw text that names no intensity is dropped, leaving the stored choice as it was.
    if (m_settings && PolishIntensities::fromRawValue(raw))
        m_settings->set(AppsSettings::defaultPolishIntensity, raw);
}

QVariantList PolishPaneModel::intensityOptions()
{
    QVariantList options;
    for (const PolishIntensity intensity : PolishIntensities::all())
        options.append(QVariantMap{{u"value"_s, PolishIntensities::rawValue(intensity)},
                                   {u"label"_s, PolishIntensities::label(intensity)}});
    return options;
}

QString PolishPaneModel::intensityBlurb() const
{
    return PolishIntensities::blurb(currentIntensity(m_settings));
}

QVariantList PolishPaneModel::presets() const
{
    QVariantList rows;
    auto stored = storedPresets(m_store);
    if (stored.isEmpty()) {
        // Stand-ins until the seeds are stored: casual is the default of an empty store.
        for (const auto &seed : TonePresetLocalization::seeds())
            rows.append(presetRow(seed.keyRaw, seed.displayName, seed.caption, seed.keyRaw == u"casual"_s));
        return rows;
    }
    // Orders by seed rank first, then by age. Rank 0 comes before rank 2 whenever they were
    // created; two presets of rank 1 show the older first, and equal times keep the order of the
    // fetch.
    std::stable_sort(stored.begin(), stored.end(), [](const auto &a, const auto &b) {
        const qsizetype rankA = TonePresetLocalization::seedRank(a->keyRaw());
        const qsizetype rankB = TonePresetLocalization::seedRank(b->keyRaw());
        if (rankA != rankB)
            return rankA < rankB;
        return a->createdAt() < b->createdAt();
    });
    for (const auto &preset : stored)
        rows.append(presetRow(preset->keyRaw(), preset->displayName(), preset->caption(), preset->isSelected()));
    return rows;
}

void PolishPaneModel::selectStyle(bool customPrompt)
{
    // Stored by name either way: an empty source would read as no choice made.
    if (m_settings)
        m_settings->set(PolishSettings::globalStyleSource,
                        PolishStyleSources::rawValue(customPrompt ? PolishStyleSource::CustomPrompt : PolishStyleSource::Tone));
}

void PolishPaneModel::selectPreset(const QString &keyRaw)
{
    if (!m_store)
        return;
    seedIfNeeded();
    // The context's fetch already holds the seeds just inserted, saved or not.
    for (const auto &preset : storedPresets(m_store))
        preset->setIsSelected(preset->keyRaw() == keyRaw);
    save(u"polish_pane_select_tone"_s);
}

// Compares by key and inserts just what is absent, so calling it again with all seeds present
// changes nothing and saves nothing. A preset already stored under a seed's key is left untouched,
// its mark included.
void PolishPaneModel::seedIfNeeded()
{
    if (!m_store)
        return;
    const auto stored = storedPresets(m_store);
    QSet<QString> existing;
    for (const auto &preset : stored)
        existing.insert(preset->keyRaw());
    const QDateTime now = m_clock.now();
    const auto &seeds = TonePresetLocalization::seeds();
    bool inserted = false;
    for (qsizetype i = 0; i < seeds.size(); ++i) {
        if (existing.contains(seeds[i].keyRaw))
            continue;
        // Just the first seed, and just in a store that held no presets, starts out as the
        // default. If some presets exist and the first seed is missing, it is added unmarked, so a
        // choice already made stays the one default.
        const bool selected = i == 0 && existing.isEmpty();
        // Creation times are spaced by seed index, the first at now and the fourth at now plus 3
        // seconds, so sorting by time keeps the order of the seeds even when some of them were
        // already stored.
        m_store->mainContext().insert(std::make_shared<TonePreset>(
            QUuid::createUuid(), seeds[i].keyRaw, seeds[i].displayName, seeds[i].caption, true, selected,
            now.addSecs(i), QString(), 50, 50, 50, 0));
        inserted = true;
    }
    // One save after the loop covers all the inserted seeds.
    if (inserted)
        save(u"polish_pane_seed_tones"_s);
}

// Expects a live store: both callers return early without one. The step name goes to the log
// alone, to tell a failed seeding from a failed choice.
void PolishPaneModel::save(const QString &step)
{
    StoreError error;
    // A save that succeeds also withdraws the message left by an earlier failure.
    if (m_store->mainContext().save(&error)) {
        setSaveError({});
        return;
    }
    // The change stays in the context, so a later save that succeeds still stores it; the list
    // shows it meanwhile.
    QMetaObject::invokeMethod(this, &PolishPaneModel::presetsChanged, Qt::QueuedConnection);
    if (m_log) {
        m_log->log(EventKind::error, u"Tone presets could not be saved"_s, {},
                   {{u"step"_s, step}, {u"error"_s, error.message}});
    }
    setSaveError(tr("Your tone choice could not be saved, so it may be lost when Nolvar quits."));
}

void PolishPaneModel::setSaveError(const QString &error)
{
    // Repeating the same failure, or succeeding with no message up, sends no signal, so the page
    // is not told of a change that did not happen.
    if (error == m_saveError)
        return;
    m_saveError = error;
    Q_EMIT saveErrorChanged();
}
