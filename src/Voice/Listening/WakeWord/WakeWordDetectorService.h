// The wake-phrase detector as the rest of the system sees it: its phrase lists and the state and
// counters it publishes. The text helpers that work on those phrases live in WakeWordMatching.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordDetection.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class WakeWordDetectorService : public QObject
{
    Q_OBJECT

public:
    struct State {
        enum class Kind { idle, warming, listening, blocked, error };
        Kind kind = Kind::idle;
        // The reason of `blocked`, the message of `error`; empty otherwise.
        QString detail;

        bool operator==(const State &) const = default;
    };

    // "idle", "warming", "listening", or "blocked: " / "error: " and the detail, as diagnostics show it.
    [[nodiscard]] static QString label(const State &state);

    static inline const QString uninitializedLocale = QStringLiteral("not-initialized");

    using QObject::QObject;

    // The detector's lifecycle; a detector that never listens has nothing to start or stop.
    virtual void start() { }
    virtual void stop() { }
    // Stops and releases what would outlive the process or the session; callers need not wait.
    virtual void prepareForShutdown() { }

    // The phrases the detector listens for now.
    [[nodiscard]] virtual QStringList currentWakeWords() const = 0;
    // The base phrases plus the lists of the user's spoken languages, deduplicated.
    [[nodiscard]] virtual QStringList defaultWakeWords() const = 0;
    // Extra forms of the product name the user opted into; empty when not enabled.
    [[nodiscard]] virtual QStringList extendedBrandWakeWords() const = 0;
    // The extra phrases configured for one application, cleaned.
    [[nodiscard]] virtual QStringList loadPerAppWakeWords(const QString &applicationID) const = 0;

    // What a session's transcript is stripped of: the default and extended phrases deduplicated,
    // then the host's own phrases.
    [[nodiscard]] QStringList sessionStripCandidates(const QString &hostApplicationID) const;

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] QString localeIdentifier() const { return m_localeIdentifier; }
    [[nodiscard]] bool usingOnDeviceRecognition() const { return m_usingOnDeviceRecognition; }
    // Ambient buffers fed and wake phrases matched since launch.
    [[nodiscard]] qint64 bufferCount() const { return m_bufferCount; }
    [[nodiscard]] qint64 matchCount() const { return m_matchCount; }
    // Recognition results since the detector last started: each increase means speech was heard.
    [[nodiscard]] qint64 partialCount() const { return m_partialCount; }
    // The newest recognition result, lower-cased; what a live test of a phrase watches.
    [[nodiscard]] QString lastHeard() const { return m_lastHeard; }

    // What the wake-word coordinator supervises; a detector without lanes has nothing to report.
    [[nodiscard]] virtual bool hasReadyWakeLane() const { return false; }
    [[nodiscard]] virtual bool hasPendingLaneRecovery() const { return false; }
    [[nodiscard]] virtual bool hasActiveTextRecognizerLane() const { return false; }
    [[nodiscard]] virtual bool isSpeechLaneOperational() const { return false; }
    [[nodiscard]] virtual qint64 recognizerProgressCount() const { return 0; }
    // Buffers the text lanes accepted, and the revision of their set of producers.
    [[nodiscard]] virtual quint64 textInputProgressCount() const { return 0; }
    [[nodiscard]] virtual quint64 textInputGenerationRevision() const { return 0; }
    // Appends to the speech request that failed in a row.
    [[nodiscard]] virtual quint64 speechLaneStarvationStreak() const { return 0; }
    // Invalid before the first recognition result.
    [[nodiscard]] virtual QDateTime lastPartialAt() const { return {}; }
    [[nodiscard]] virtual QString wakeWordPathLabel() const { return QStringLiteral("none"); }
    // The sound classifier hears music now, as the detector last heard of it; a detector that
    // takes no advice hears none.
    [[nodiscard]] virtual bool musicClassifierSuppressing() const { return false; }

    // The speech-analyser phrase lanes (a primary phrase module, secondary modules per spoken
    // language, their recycles, retries and asset downloads) need a platform speech analyser with
    // per-locale phrase assets, which Linux has not: they never start, so what they would report
    // reads at rest.
    [[nodiscard]] bool isPrimaryAIProducerOperational() const { return false; }
    [[nodiscard]] int aiFireCount() const { return 0; }
    [[nodiscard]] qint64 aiResultsProgressCount() const { return 0; }

Q_SIGNALS:
    // One accepted wake-phrase detection.
    void didTrigger(const WakeWordDetection &match);
    void stateChanged();
    void localeIdentifierChanged();
    void usingOnDeviceRecognitionChanged();
    void bufferCountChanged();
    void matchCountChanged();
    void partialCountChanged();
    void lastHeardChanged();

protected:
    // Each publishes the value and signals only when it changed.
    void setState(const State &state);
    void setLocaleIdentifier(const QString &identifier);
    void setUsingOnDeviceRecognition(bool onDevice);
    void setBufferCount(qint64 count);
    void setMatchCount(qint64 count);
    void setPartialCount(qint64 count);
    void setLastHeard(const QString &heard);

private:
    template <typename T>
    void publish(T &member, const T &value, void (WakeWordDetectorService::*changed)())
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT(this->*changed)();
    }

    State m_state;
    QString m_localeIdentifier = uninitializedLocale;
    bool m_usingOnDeviceRecognition = false;
    qint64 m_bufferCount = 0;
    qint64 m_matchCount = 0;
    qint64 m_partialCount = 0;
    QString m_lastHeard;
};
