/*
 * Runs an optional second recogniser in another language beside the primary one and forwards what
 * it spots to the owner's `commit`. `start` settles the setting, then the locale, then the
 * producer, and gives up quietly or with a log entry at the first step that fails. `m_producer` is
 * filled only after a lane has really started, so it being set means a lane is in use.
 */
#include "Voice/Listening/WakeWord/WakeWordSecondLanguageLane.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Listening/WakeWord/WakeWordRecognizerLocales.h"
#include "Voice/Shared/WakeWordSettings.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;

WakeWordSecondLanguageLane::WakeWordSecondLanguageLane(Peers peers, const SpeechRecognizerFactory &recognizers,
                                                       SettingsStore &settings, Clock &clock, EventLog *eventLog)
    : m_peers(std::move(peers))
    , m_recognizers(recognizers)
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

WakeWordSecondLanguageLane::~WakeWordSecondLanguageLane() = default;

void WakeWordSecondLanguageLane::stop()
{
    if (!m_producer)
        return;
    m_producer->stop();
    m_producer.reset();
}

void WakeWordSecondLanguageLane::start(const QString &setupID, const QString &primaryLocale)
{
    // Comes before every early return, so that switching the setting off also ends a lane started
    // earlier.
    stop();
    const QString setting = m_settings.get(WakeWordSettings::secondaryLanguage);
    const QString chosen = SpokenLanguagesService::normalise(setting);
    // The empty check is what makes the lane opt-in: `secondaryWakeLocale` would skip an empty
    // setting and go on to the spoken languages.
    if (chosen.isEmpty() || chosen == u"off"_s) {
        m_peers.log(
            u"wake_sf_secondary_disabled_default"_s,
            u"Secondary SF lane off by default (single-SF doctrine) — set nolvar.wakeWordSecondaryLanguage to opt in"_s,
            EventKind::perfStep, {});
        return;
    }
    // The two language peers are optional; one left unset counts as an empty list.
    const auto locale = WakeWordRecognizerLocales::secondaryWakeLocale(
        setting, primaryLocale, m_peers.spokenLanguages ? m_peers.spokenLanguages() : QStringList(),
        m_peers.keyboardInputLanguages ? m_peers.keyboardInputLanguages() : QStringList(),
        m_recognizers.supportedLocales(), QLocale::territoryToCode(QLocale::system().territory()));
    if (!locale)
        return;
    auto lane = SecondLanguageWakeProducer::make(m_recognizers, *locale, m_peers.phrases, m_clock, m_eventLog);
    if (!lane)
        return;
    QPointer<WakeWordSecondLanguageLane> self(this);
    QPointer<SecondLanguageWakeProducer> weakLane(lane.get());
    // Set before `start` so that no early candidate is missed. The guarded pointers cover a
    // callback that outlives either object: without this object the candidate is dropped, without
    // the lane it is still committed, only with no audio start time.
    lane->onCandidate = [self, weakLane, setupID](const SecondLanguageWakeProducer::Candidate &candidate) {
        if (!self)
            return;
        const auto audioStartedAt = weakLane ? weakLane->slot()->audioStartedAt() : std::nullopt;
        self->m_peers.commit(candidate, audioStartedAt, setupID);
    };
    lane->start();
    // A lane that parked itself while starting is let go here, with `m_producer` still empty and
    // no started event logged.
    if (lane->isParked())
        return;
    m_producer = std::move(lane);
    m_peers.log(u"wake_sf_secondary_started"_s, u"Secondary-locale SF lane listening"_s, EventKind::perfStep,
                {{u"setup_id"_s, setupID}, {u"locale"_s, *locale}});
}
