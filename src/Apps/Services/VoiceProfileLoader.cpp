/*
 * Reads the user's tone, languages and profile from the store's main context and turns missing
 * data into defaults instead of errors. Only cachedEncodedStableJSON keeps state: it asks isFresh
 * about the held snapshot and, when that is absent or aged, has buildContext read the store again
 * and replaces it. The tone and language queries bypass the snapshot, so they can already reflect
 * an edit that the encoded profile does not show yet.
 */
#include "Apps/Services/VoiceProfileLoader.h"

#include "Apps/Services/VoiceProfileSettings.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"
#include "Models/UserProfile.h"

using namespace Qt::StringLiterals;

VoiceProfileLoader::VoiceProfileLoader(ModelContainer &container, SettingsStore &settings, Clock &clock)
    : m_container(container)
    , m_settings(settings)
    , m_clock(clock)
{
}

QString VoiceProfileLoader::currentTone() const
{
    StoreError error;
    const auto presets = m_container.mainContext().fetch<TonePreset>({}, &error);
    for (const auto &preset : presets) {
        if (preset->isSelected())
            return preset->keyRaw();
    }
    return QString::fromLatin1(kFallbackTone);
}

QStringList VoiceProfileLoader::enabledLanguages() const
{
    StoreError error;
    const auto profiles = m_container.mainContext().fetch<UserProfile>({}, &error);
    if (profiles.isEmpty())
        return {u"en"_s};
    return profiles.first()->enabledLanguages();
}

QString VoiceProfileLoader::cachedEncodedStableJSON()
{
    if (m_cached && isFresh(*m_cached))
        return m_cached->encodedJSON;
    PromptContext context = buildContext();
    QString encoded = context.encodeStableJSON();
    // The context is moved only after it was encoded, and the string is copied because it is also
    // returned. The empty context of a missing profile is kept too, so a profile created right
    // after shows only once that snapshot has aged out.
    m_cached = CachedSnapshot{std::move(context), encoded, m_clock.now()};
    return encoded;
}

bool VoiceProfileLoader::isFresh(const CachedSnapshot &snapshot) const
{
    // A clock set back makes the age negative, which still counts as fresh.
    const double ageSeconds = double(snapshot.storedAt.msecsTo(m_clock.now())) / 1000.0;
    // The comparison is strict: with a setting of 5, a snapshot 4.9 seconds old is reused and one
    // exactly 5 seconds old is rebuilt.
    return ageSeconds < m_settings.get(VoiceProfileSettings::cacheTtl);
}

PromptContext VoiceProfileLoader::buildContext() const
{
    ModelContext &context = m_container.mainContext();
    StoreError error;
    const auto profiles = context.fetch<UserProfile>({}, &error);
    // Dictionary entries are read only after this check, so without a profile they are not sent
    // either.
    if (profiles.isEmpty())
        return PromptContext::empty();
    const auto &profile = *profiles.first();

    QMap<QString, QString> dictionary;
    for (const auto &entry : context.fetch<DictionaryEntry>({}, &error)) {
        // " Qt " and "qt" become the same key, and the later entry in fetch order replaces the
        // earlier one.
        const QString key = entry->term().trimmed().toLower();
        if (key.isEmpty() || entry->replacement().isEmpty())
            continue;
        dictionary.insert(key, entry->replacement());
    }

    return PromptContext(PromptContext::Fields{
        .activity = profile.effectiveActivity(),
        .speechNotes = profile.effectiveSpeechNotes(),
        .hobbies = profile.effectiveHobbies(),
        .writingStyle = profile.effectiveWritingStyle(),
        .tone = profile.effectiveTone(),
        .targetAudience = profile.effectiveTargetAudience(),
        .redFlags = profile.effectiveRedFlags(),
        .demographics = profile.effectiveDemographics(),
        .recentPostTopics = profile.recentPostTopics(),
        .platforms = profile.hardPlatforms(),
        .targetFormat = u"text"_s,
        .voiceSignature = VoiceSignature::fromJson(profile.voiceSignatureJSON().toUtf8()).value_or(VoiceSignature::empty()),
        .factSheet = FactSheet::fromJson(profile.factSheetJSON().toUtf8()).value_or(FactSheet::empty()),
        .dictionary = std::move(dictionary),
    });
}
