/*
 * Answers the phrase-list queries from a lexicon when built with settings, and otherwise from the
 * base vocabulary or with an empty list. Changes to the languages or the per-application settings
 * restart a timer; when it fires, the lexicon's cached lists are invalidated. The choice of source
 * is made at construction and does not change afterwards.
 */
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"

WakeWordPhraseLists::WakeWordPhraseLists(QObject *parent)
    : WakeWordDetectorService(parent)
{
}

WakeWordPhraseLists::WakeWordPhraseLists(SettingsStore &settings, PerAppSettingsService &perApp,
                                         SpokenLanguagesService &languages,
                                         std::function<QStringList()> systemLanguages, Clock &clock, QObject *parent)
    : WakeWordDetectorService(parent)
    , m_lexicon(std::make_unique<WakeWordLexicon>(settings, std::move(systemLanguages)))
    , m_clock(&clock)
{
    m_lexicon->performLegacyMigrationIfNeeded();
    m_lexicon->ensureWakeWordPreferredLanguagePinned();
    m_lexicon->setPerAppWakeWords(WakeWordLexicon::perAppWakeWords(perApp));
    connect(&perApp, &PerAppSettingsService::allSettingsChanged, this, [this, &perApp] {
        // Each source has its own timer, so a language change cannot cancel a waiting
        // per-application refresh. The new phrases go in before the cache is invalidated.
        debounce(m_perAppSettle, [this, &perApp] {
            m_lexicon->setPerAppWakeWords(WakeWordLexicon::perAppWakeWords(perApp));
            m_lexicon->invalidateWakeWordsCache();
        });
    });
    connect(&languages, &SpokenLanguagesService::languagesChanged, this,
            [this] { debounce(m_languagesSettle, [this] { m_lexicon->invalidateWakeWordsCache(); }); });
}

void WakeWordPhraseLists::debounce(std::optional<Clock::TimerId> &timer, std::function<void()> refresh)
{
    if (timer)
        m_clock->cancel(*timer);
    // `timer` is captured by reference, so it must be a member. Changes at 0, 200 and 400 ms cause
    // one refresh, at 900 ms. The id is cleared first, so that a later change does not cancel a
    // timer that already fired.
    timer = m_clock->schedule(changeSettleMs, this, [&timer, refresh = std::move(refresh)] {
        timer.reset();
        refresh();
    });
}

WakeWordPhraseLists::~WakeWordPhraseLists()
{
    // Without settings neither timer is ever set, so the null clock is not touched.
    for (const std::optional<Clock::TimerId> &timer : {m_languagesSettle, m_perAppSettle}) {
        if (timer)
            m_clock->cancel(*timer);
    }
}

QStringList WakeWordPhraseLists::currentWakeWords() const
{
    return m_lexicon ? m_lexicon->currentWakeWords() : WakeWordVocabulary::baseWakeWords();
}

QStringList WakeWordPhraseLists::defaultWakeWords() const
{
    return m_lexicon ? m_lexicon->defaultWakeWords() : WakeWordVocabulary::baseWakeWords();
}

QStringList WakeWordPhraseLists::extendedBrandWakeWords() const
{
    return m_lexicon ? m_lexicon->extendedBrandWakeWords() : QStringList();
}

QStringList WakeWordPhraseLists::loadPerAppWakeWords(const QString &applicationID) const
{
    return m_lexicon ? m_lexicon->loadPerAppWakeWords(applicationID) : QStringList();
}
