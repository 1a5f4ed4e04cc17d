// One text lane's bookkeeping within a recognition session: the ordinal of each result in the
// current utterance, and where that utterance starts in a transcript that keeps growing across
// pauses. A plain value: no lock, no timer.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

enum class WakeWordUtteranceBoundaryEvent { voiced, silent };

struct WakeWordUtteranceFuzzyOrdinalTracker {
    quint64 resultOrdinal = 0;
    quint64 utteranceRevision = 0;

    // The next result's ordinal; the first result of an utterance gets 1.
    quint64 nextOrdinal() { return ++resultOrdinal; }
    // A new utterance: ordinals start again.
    void rearm()
    {
        resultOrdinal = 0;
        ++utteranceRevision;
    }
    bool operator==(const WakeWordUtteranceFuzzyOrdinalTracker &) const = default;
};

struct WakeWordUtteranceRecognitionTracker {
    WakeWordUtteranceFuzzyOrdinalTracker ordinalTracker;
    std::optional<WakeWordUtteranceBoundaryEvent> lastBoundaryEvent;
    // The transcript's words that belonged to earlier utterances when the last silence began.
    QStringList boundaryTokens;
    QStringList lastObservedTokens;

    // Records the transcript of a new result; answers its ordinal.
    quint64 beginResult(const QString &primaryTranscript);
    // A change from voiced to silent or back starts a new utterance; a repeat changes nothing.
    bool noteBoundary(WakeWordUtteranceBoundaryEvent event);
    void resetSession();
    // The index of the first word of the current utterance: after the words heard before the
    // last silence, of which the recogniser may since have revised one.
    [[nodiscard]] qsizetype currentUtteranceStartToken(const QString &transcript) const;
    [[nodiscard]] qsizetype currentUtteranceTokenCount(const QString &transcript) const;

    // The transcript's normalised words.
    [[nodiscard]] static QStringList tokens(const QString &transcript);

    bool operator==(const WakeWordUtteranceRecognitionTracker &) const = default;
};
