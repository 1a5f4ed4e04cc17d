// Answers what the local store says about the user's voice: the selected tone preset, the
// enabled languages, and the profile every polish request carries, encoded once per few seconds.
#pragma once

#include "Apps/PromptContext.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class Clock;
class ModelContainer;
class SettingsStore;

class VoiceProfileLoader
{
public:
    static constexpr char kFallbackTone[] = "casual";

    VoiceProfileLoader(ModelContainer &container, SettingsStore &settings, Clock &clock);

    // The key of the first selected tone preset in store order; "casual" when none is selected,
    // there are no presets or the store cannot be read.
    [[nodiscard]] QString currentTone() const;
    // The enabled languages of the first profile in store order; "en" alone without a profile.
    [[nodiscard]] QStringList enabledLanguages() const;
    // The profile as stable JSON. Reused while younger than the time-to-live setting, so edits of
    // the profile or the dictionary show only once it has aged out.
    [[nodiscard]] QString cachedEncodedStableJSON();

private:
    struct CachedSnapshot {
        PromptContext context;
        QString encodedJSON;
        QDateTime storedAt;
    };

    [[nodiscard]] bool isFresh(const CachedSnapshot &snapshot) const;
    [[nodiscard]] PromptContext buildContext() const;

    ModelContainer &m_container;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::optional<CachedSnapshot> m_cached;
};
