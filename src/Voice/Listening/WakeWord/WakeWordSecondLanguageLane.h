// The second-language speech lane as the detector runs it: whether a start brings it up and in
// which locale, and where its candidates go, committed straight away without the held candidate
// and generation gate of the main speech lane. Owns the running second-language producer.
#pragma once

#include "Voice/Listening/WakeWord/SecondLanguageWakeProducer.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class SettingsStore;

class WakeWordSecondLanguageLane final : public QObject
{
public:
    struct Peers {
        SecondLanguageWakeProducer::Neighbours phrases;
        // The user's stored spoken languages and the languages of the enabled keyboard layouts,
        // as language codes; either may be null, and then gives none.
        std::function<QStringList()> spokenLanguages;
        std::function<QStringList()> keyboardInputLanguages;
        // A candidate for the setup the lane was started in, with the start of the audio of the
        // request that heard it.
        std::function<void(const SecondLanguageWakeProducer::Candidate &candidate,
                           const std::optional<QDateTime> &audioStartedAt, const QString &setupID)>
            commit;
        // One detector event, with the detector's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    // `eventLog` may be null; the producer writes its own events there.
    WakeWordSecondLanguageLane(Peers peers, const SpeechRecognizerFactory &recognizers, SettingsStore &settings,
                               Clock &clock, EventLog *eventLog);
    ~WakeWordSecondLanguageLane() override;

    // Brings the lane up for `setupID` when the user chose a second language the recognisers have
    // besides `primaryLocale`; a lane already running stops first.
    void start(const QString &setupID, const QString &primaryLocale);
    void stop();
    // The running producer; null when off or parked.
    [[nodiscard]] const SecondLanguageWakeProducer *producer() const { return m_producer.get(); }
    // Where the main feed hands the lane its audio; null when off.
    [[nodiscard]] std::shared_ptr<WakeWordRequestSlot> slot() const
    {
        return m_producer ? m_producer->slot() : nullptr;
    }

private:
    Peers m_peers;
    const SpeechRecognizerFactory &m_recognizers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog *m_eventLog;
    std::unique_ptr<SecondLanguageWakeProducer> m_producer;
};
