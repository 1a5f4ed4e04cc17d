/*
 * Reduces a classifier result in one pass: confidences are summed by identifier group while the
 * strongest class outside the speech group is remembered. The groups overlap on purpose of the
 * sums: a synthesiser class counts as speech too, and a singing class can also be the strongest
 * non-speech one. The window's end is then placed on the wall clock.
 */
#include "Voice/Listening/SoundAnalysis/ClassificationSnapshot.h"

#include "Platform/Onnx/SoundAnalyzer.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// The explicit test is needed because min and max would hand a NaN through. A sum such as 0.7 +
// 0.6 becomes 1.
float clampedSum(float sum)
{
    if (std::isnan(sum))
        return 0;
    return std::max(std::min(sum, 1.0f), 0.0f);
}
}

bool ClassificationSnapshot::isSpeechIdentifier(const QString &identifier)
{
    static const QSet<QString> identifiers{u"speech"_s,       u"whispering"_s,          u"babble"_s,
                                           u"chatter"_s,      u"conversation"_s,        u"narration_monologue"_s,
                                           u"babbling"_s,     u"speech_synthesizer"_s};
    return identifiers.contains(identifier);
}

bool ClassificationSnapshot::isSynthesizerIdentifier(const QString &identifier)
{
    return identifier == u"speech_synthesizer"_s;
}

bool ClassificationSnapshot::isSingingIdentifier(const QString &identifier)
{
    static const QSet<QString> identifiers{u"singing"_s, u"humming"_s, u"yodeling"_s,     u"rapping"_s,
                                           u"chant"_s,   u"mantra"_s,  u"choir_singing"_s};
    return identifiers.contains(identifier);
}

ClassificationSnapshot ClassificationSnapshot::from(const SoundClassificationResult &result,
                                                    const std::optional<QDateTime> &streamStartWallTime,
                                                    const QDateTime &now)
{
    float speech = 0;
    float synth = 0;
    float singing = 0;
    const SoundClassification *top = nullptr;
    for (const SoundClassification &classification : result.classifications) {
        const auto confidence = float(classification.confidence);
        // With speech 0.5, singing 0.4 and music 0.3, speech gets 0.5, singing gets 0.4, and
        // singing is also the strongest other class.
        if (isSpeechIdentifier(classification.identifier))
            speech += confidence;
        else if (!top || top->confidence < classification.confidence)
            top = &classification;
        if (isSynthesizerIdentifier(classification.identifier))
            synth += confidence;
        if (isSingingIdentifier(classification.identifier))
            singing += confidence;
    }
    ClassificationSnapshot snapshot;
    snapshot.speechConfidence = clampedSum(speech);
    snapshot.synthesizerConfidence = clampedSum(synth);
    snapshot.singingConfidence = clampedSum(singing);
    // Without a class outside the speech group the identifier stays empty and its confidence 0.
    if (top) {
        snapshot.topNonSpeechIdentifier = top->identifier;
        snapshot.topNonSpeechConfidence = float(top->confidence);
    }
    // A window starting at 2.0 s and lasting 0.5 s ends 2500 ms after the stream start.
    const double end = result.startSeconds + result.durationSeconds;
    if (streamStartWallTime && std::isfinite(end))
        snapshot.updatedAt = streamStartWallTime->addMSecs(qint64(std::llround(end * 1000.0)));
    else
        snapshot.updatedAt = now;
    return snapshot;
}
