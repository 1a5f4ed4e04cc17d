// The second-language speech lane as the detector runs it: whether a start brings it up and in which
// locale, and its matches committed straight away on the debounce clock and fire bookkeeping every
// lane shares, without the held candidate and generation gate of the main text lanes.
#include "Voice/WakeWord/WakeWordDetector.h"

#include "Core/SettingsStore.h"
#include "Voice/Context/SpokenLanguagesService.h"
#include "Voice/WakeWord/WakeWordRecognizerLocales.h"
#include "Voice/WakeWord/WakeWordSettings.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;

void WakeWordDetector::stopSecondarySF()
{
    // Having no lane is a normal case, as each start calls this first.
    if (!m_secondarySFProducer)
        return;
    m_secondarySFProducer->stop();
    m_secondarySFProducer.reset();
}

void WakeWordDetector::startSecondarySFIfSensible(const QString &setupID)
{
    // The old lane goes first, so each early return below leaves no secondary lane, also when the
    // setting has just been turned off.
    stopSecondarySF();
    const QString setting = m_settings.get(WakeWordSettings::secondaryLanguage);
    // The normalised form only decides between on and off; the locale choice below gets the
    // setting as it was stored.
    const QString chosen = SpokenLanguagesService::normalise(setting);
    if (chosen.isEmpty() || chosen == u"off"_s) {
        log(u"wake_sf_secondary_disabled_default"_s,
            u"Secondary SF lane off by default (single-SF doctrine) — set nolvar.wakeWordSecondaryLanguage to opt in"_s);
        return;
    }
    // The neighbour hooks are optional, and an unset one counts as an empty list. Without a
    // resulting locale no lane is made.
    const auto locale = WakeWordRecognizerLocales::secondaryWakeLocale(
        setting, m_recognizer ? m_recognizer->localeIdentifier() : QString(),
        m_neighbours.spokenLanguages ? m_neighbours.spokenLanguages() : QStringList(),
        m_neighbours.keyboardInputLanguages ? m_neighbours.keyboardInputLanguages() : QStringList(),
        m_recognizers->supportedLocales(), QLocale::territoryToCode(QLocale::system().territory()));
    if (!locale)
        return;
    // The lane's callbacks hold the detector weakly: once it is gone they report no wake words and
    // no match instead of reaching into a dead object.
    QPointer<WakeWordDetector> self(this);
    auto lane = SecondLanguageWakeProducer::make(
        *m_recognizers, *locale,
        {[self] { return self ? self->currentWakeWords() : QStringList(); },
         [self](const QString &text, WakeWordFuzzyMatchScope scope, qsizetype startToken) {
             return self ? self->findWakeWordMatch(text, scope, startToken) : std::nullopt;
         }},
        m_clock, m_log);
    if (!lane)
        return;
    // The callback is stored in the lane it refers to, so it must not own that lane. If the lane
    // is gone, the audio start is unknown and the match goes on without it.
    QPointer<SecondLanguageWakeProducer> weakLane(lane.get());
    lane->onCandidate = [self, weakLane, setupID](const SecondLanguageWakeProducer::Candidate &candidate) {
        if (!self)
            return;
        const auto audioStartedAt = weakLane ? weakLane->slot()->audioStartedAt() : std::nullopt;
        self->commitSecondarySFMatch(candidate, audioStartedAt, setupID);
    };
    lane->start();
    // A lane that parks itself during start is destroyed on this return, so it is never stored as
    // the running one.
    if (lane->isParked())
        return;
    m_secondarySFProducer = std::move(lane);
    log(u"wake_sf_secondary_started"_s, u"Secondary-locale SF lane listening"_s,
        {{u"setup_id"_s, setupID}, {u"locale"_s, *locale}});
}

void WakeWordDetector::commitSecondarySFMatch(const SecondLanguageWakeProducer::Candidate &candidate,
                                              const std::optional<QDateTime> &audioStartedAt, const QString &setupID)
{
    // A match from an earlier setup is dropped before claimFire(), so it cannot use up the shared
    // debounce window of the current one.
    if (!m_activeSetupID || *m_activeSetupID != setupID)
        return;
    if (!claimFire(u"sf_secondary"_s, candidate.word, u"sf_secondary"_s))
        return;
    // Counted only after the claim succeeded, so a refused match leaves the counter alone.
    ++m_sfFireCount;
    const auto keywordEnd = keywordEndedAt(candidate.transcription, candidate.range, candidate.transcript, audioStartedAt);
    // With a range ending at 8, "hey nova open mail" leaves "open mail". A phrase that ends the
    // transcript leaves an empty string, and the match still fires.
    const QString postTrigger = candidate.transcript.mid(candidate.range.end()).trimmed();
    log(u"wake_word_detector_sf_secondary_fired"_s, u"[SF2] ▶▶▶ WAKE FIRED ◀◀◀"_s, EventKind::wakeWord,
        {{u"setup_id"_s, setupID},
         {u"locale"_s, candidate.localeIdentifier},
         {u"path"_s, u"sf_secondary"_s},
         {u"alignment_available"_s, keywordEnd.has_value()}});
    Q_EMIT didTrigger(Match{candidate.transcript, postTrigger, candidate.word, Match::Origin::sfSpeech, keywordEnd});
}
