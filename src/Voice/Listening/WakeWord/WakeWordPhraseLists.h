// The wake phrases the detector listens for, from the wake-phrase lexicon: the current, default,
// extended and per-application lists, kept in step with the spoken languages and the per-application
// settings. It hears no audio itself, so its state stays idle with every counter at zero.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordLexicon.h"

#include "Core/Clock.h"

#include <functional>
#include <memory>
#include <optional>

class PerAppSettingsService;
class SettingsStore;
class SpokenLanguagesService;

class WakeWordPhraseLists final : public WakeWordDetectorService
{
    Q_OBJECT

public:
    // Without settings: the base phrases of the name only, nothing per application.
    explicit WakeWordPhraseLists(QObject *parent = nullptr);
    // Runs the one-time migration and pins the wake language; the lists follow the spoken
    // languages and the per-application settings, half a second after a burst of changes ends.
    // `systemLanguages` gives the desktop's preferred languages.
    WakeWordPhraseLists(SettingsStore &settings, PerAppSettingsService &perApp, SpokenLanguagesService &languages,
                        std::function<QStringList()> systemLanguages, Clock &clock, QObject *parent = nullptr);
    ~WakeWordPhraseLists() override;

    [[nodiscard]] QStringList currentWakeWords() const override;
    [[nodiscard]] QStringList defaultWakeWords() const override;
    [[nodiscard]] QStringList extendedBrandWakeWords() const override;
    [[nodiscard]] QStringList loadPerAppWakeWords(const QString &applicationID) const override;

    // The lexicon the lists come from; none without settings.
    [[nodiscard]] const WakeWordLexicon *lexicon() const { return m_lexicon.get(); }

    static constexpr qint64 changeSettleMs = 500;

private:
    // Runs `refresh` once the changes have settled, replacing one that still waits.
    void debounce(std::optional<Clock::TimerId> &timer, std::function<void()> refresh);

    std::unique_ptr<WakeWordLexicon> m_lexicon;
    Clock *m_clock = nullptr;
    std::optional<Clock::TimerId> m_languagesSettle;
    std::optional<Clock::TimerId> m_perAppSettle;
};
