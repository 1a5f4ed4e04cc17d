// The speech lane in the user's second language: its own recogniser on the same ambient audio as
// the main speech lane (which feeds its slot), searching every result for a wake phrase and handing
// each hit on as a candidate. It re-installs itself after every final result, backs off after
// errors and parks for good after a streak of them.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordFuzzyCadencePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordMatch.h"
#include "Voice/Listening/WakeWord/WakeWordRequestSlot.h"

#include "Core/Clock.h"
#include "Platform/Speech/SpeechRecognizerFactory.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class EventLog;

class SecondLanguageWakeProducer final : public QObject
{
public:
    struct Candidate {
        // The best transcription's text, lower-cased, and where the phrase stands in it.
        QString transcript;
        QString word;
        WakeWordRange range;
        // For the words' times.
        SpeechTranscription transcription;
        QString localeIdentifier;
    };

    struct Neighbours {
        // The phrases the request listens for.
        std::function<QStringList()> currentWakeWords;
        // A wake phrase in a lower-cased text, searched with the fuzzy scope from the word where
        // the utterance starts.
        std::function<std::optional<WakeWordMatch>(const QString &text, WakeWordFuzzyMatchScope scope,
                                                   qsizetype utteranceStartToken)>
            findWakeWordMatch;
    };

    // Counted errors in a row that park the lane.
    static constexpr int parkingErrorStreak = 13;

    // None when `recognizers` has no recogniser for `locale`. `log` may be null.
    [[nodiscard]] static std::unique_ptr<SecondLanguageWakeProducer> make(const SpeechRecognizerFactory &recognizers,
                                                                          const QString &locale, Neighbours neighbours,
                                                                          Clock &clock, EventLog *log);
    ~SecondLanguageWakeProducer() override;

    // Where matches go; none drops them.
    std::function<void(const Candidate &)> onCandidate;

    // Listens when the recogniser is available, else parks; nothing once parked.
    void start();
    // Forgets the candidate handler and ends the running request.
    void stop();
    void installLoop();
    void tearDownLoop();
    void park(const QString &reason);
    void handle(const SpeechRecognitionResult &result);
    void scheduleRearm(bool countsTowardPark);

    [[nodiscard]] QString locale() const { return m_recognizer->localeIdentifier(); }
    // The main lane's audio sink appends here; the same slot across re-arms.
    [[nodiscard]] const std::shared_ptr<WakeWordRequestSlot> &slot() const { return m_slot; }
    [[nodiscard]] bool isParked() const { return m_isParked; }
    [[nodiscard]] bool isListening() const { return bool(m_task); }
    [[nodiscard]] int consecutiveErrors() const { return m_consecutiveErrors; }

private:
    SecondLanguageWakeProducer(std::unique_ptr<SpeechRecognizer> recognizer, Neighbours neighbours, Clock &clock,
                               EventLog *log);
    void handleCallback(quint64 taskSerial, const std::optional<SpeechRecognitionResult> &result,
                        const SpeechRecognitionError &error);

    std::unique_ptr<SpeechRecognizer> m_recognizer;
    Neighbours m_neighbours;
    Clock &m_clock;
    EventLog *m_log;
    std::shared_ptr<WakeWordRequestSlot> m_slot = std::make_shared<WakeWordRequestSlot>();
    std::shared_ptr<SpeechRecognitionRequest> m_request;
    std::unique_ptr<SpeechRecognitionTask> m_task;
    // Tells a late callback of a task already replaced from the current one's.
    quint64 m_taskSerial = 0;
    std::optional<Clock::TimerId> m_rearmTask;
    int m_consecutiveErrors = 0;
    int m_partialOrdinal = 0;
    bool m_isParked = false;
};
