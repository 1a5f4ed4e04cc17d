// The phrases that count as a wake phrase: composed from the built-in vocabulary for the user's
// spoken and desktop languages, the recognisers' mishearings of the name, the opt-in extra forms
// and every application's own wake words; normalised, deduplicated and cached per version.
// Every member may be called from any thread.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

class PerAppSettingsService;
class SettingsStore;

class WakeWordLexicon
{
public:
    // `systemLanguages` gives the desktop's preferred languages (QLocale::uiLanguages()).
    WakeWordLexicon(SettingsStore &settings, std::function<QStringList()> systemLanguages);

    // The base phrases, then each language's phrases and mishearings; computed at every call.
    [[nodiscard]] QStringList defaultWakeWords() const;
    // The opt-in extra forms, sanitised; computed at every call.
    [[nodiscard]] QStringList extendedBrandWakeWords() const;
    // Every application's wake words, normalised, those under 2 characters dropped.
    [[nodiscard]] QStringList allPerAppWakeWords() const;
    // One configured application's wake words, sanitised; empty for any other.
    [[nodiscard]] QStringList loadPerAppWakeWords(const QString &applicationID) const;
    // Default, extended and per-application phrases, deduplicated; cached.
    [[nodiscard]] QStringList currentWakeWords() const;
    [[nodiscard]] QStringList currentWakeWordsSortedByLengthDesc() const;
    // The default phrases that are the name alone, longest first; cached.
    [[nodiscard]] QStringList staticBrandWakeWordsSortedByLengthDesc() const;
    // The name alone and every application's wake words, longest first; cached.
    [[nodiscard]] QStringList anchoredUserAndBrandWakeWordsSortedByLengthDesc() const;
    // Default and extended phrases, deduplicated; not cached.
    [[nodiscard]] QStringList brandAndExtendedWakeWords() const;

    // The cached lists are rebuilt at their next read. Called when the spoken languages or the
    // per-application settings change.
    void invalidateWakeWordsCache();
    // Replaces the per-application wake words (application → its configured phrases, every
    // configured application present). The owner calls it whenever those settings change.
    void setPerAppWakeWords(const QHash<QString, QStringList> &wakeWordsByApplication);
    [[nodiscard]] static QHash<QString, QStringList> perAppWakeWords(const PerAppSettingsService &perApp);

    // Without a stored wake language, the primary spoken language becomes it.
    void ensureWakeWordPreferredLanguagePinned();
    // Once: an older release's phrase list becomes the extended forms; its keys go.
    void performLegacyMigrationIfNeeded();
    // The spoken languages as stored, normalised; the wake language trimmed and lower-cased.
    [[nodiscard]] QStringList storedSpokenLanguages() const;
    [[nodiscard]] std::optional<QString> storedWakeWordPreferredLanguage() const;

private:
    struct CachedList {
        mutable QMutex mutex;
        std::optional<std::pair<quint64, QStringList>> words;
    };

    [[nodiscard]] QStringList cached(CachedList &cache, const std::function<QStringList()> &build) const;
    [[nodiscard]] QStringList sanitiseCustomWakeWords(const QStringList &phrases) const;
    [[nodiscard]] QStringList defaultLanguageCodes() const;

    SettingsStore &m_settings;
    std::function<QStringList()> m_systemLanguages;
    std::atomic<quint64> m_version{0};
    mutable CachedList m_current;
    mutable CachedList m_currentSorted;
    mutable CachedList m_staticBrandSorted;
    mutable CachedList m_anchoredUserAndBrandSorted;
    mutable QMutex m_perAppMutex;
    QHash<QString, QStringList> m_perApp;
};
