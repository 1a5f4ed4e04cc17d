/*
 * Tracks where the current utterance begins in a transcript that may still hold earlier ones. Each
 * result stores its words, the start of a silence copies them as the boundary, and later
 * transcripts are compared with that copy. Results must therefore be recorded before the silence
 * that follows them is noted.
 */
#include "Voice/Listening/WakeWord/WakeWordUtteranceRecognitionTracker.h"

#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"

#include <algorithm>

QStringList WakeWordUtteranceRecognitionTracker::tokens(const QString &transcript)
{
    return WakeWordStaticBrandLexicon::normalise(transcript).split(u' ', Qt::SkipEmptyParts);
}

quint64 WakeWordUtteranceRecognitionTracker::beginResult(const QString &primaryTranscript)
{
    lastObservedTokens = tokens(primaryTranscript);
    return ordinalTracker.nextOrdinal();
}

bool WakeWordUtteranceRecognitionTracker::noteBoundary(WakeWordUtteranceBoundaryEvent event)
{
    if (lastBoundaryEvent == event)
        return false;
    // Only silence moves the boundary; a voiced event restarts the ordinals and keeps the saved
    // words.
    if (event == WakeWordUtteranceBoundaryEvent::silent)
        boundaryTokens = lastObservedTokens;
    lastBoundaryEvent = event;
    ordinalTracker.rearm();
    return true;
}

void WakeWordUtteranceRecognitionTracker::resetSession()
{
    ordinalTracker.rearm();
    lastBoundaryEvent.reset();
    boundaryTokens.clear();
    lastObservedTokens.clear();
}

qsizetype WakeWordUtteranceRecognitionTracker::currentUtteranceStartToken(const QString &transcript) const
{
    const QStringList heard = tokens(transcript);
    // A transcript no longer than the saved words has nothing after them, so all of it counts as
    // current.
    if (boundaryTokens.isEmpty() || boundaryTokens.size() >= heard.size())
        return 0;
    int mismatches = 0;
    for (qsizetype i = 0; i < boundaryTokens.size(); ++i) {
        // With "turn the light" saved, "turn a light hey nolvar" has one mismatch and starts at 3.
        // A second mismatch means another transcript, and the start goes back to 0.
        if (boundaryTokens[i] != heard[i] && ++mismatches == 2)
            return 0;
    }
    return boundaryTokens.size();
}

qsizetype WakeWordUtteranceRecognitionTracker::currentUtteranceTokenCount(const QString &transcript) const
{
    const qsizetype count = tokens(transcript).size();
    return count - std::min(count, currentUtteranceStartToken(transcript));
}
