/*
 * Converts output activity to and from its raw text, and scores a recorded file against the
 * speaker output by decoding it and passing the samples on to correlationWith().
 */
#include "Voice/Input/SystemAudioOutputMonitorService.h"

#include "Voice/Shared/SpeakerAudioDecoding.h"

using namespace Qt::StringLiterals;

QString rawValue(SystemOutputActivity activity)
{
    switch (activity) {
    case SystemOutputActivity::inactive:
        return u"inactive"_s;
    case SystemOutputActivity::active:
        return u"active"_s;
    case SystemOutputActivity::unavailable:
        return u"unavailable"_s;
    }
    // Reached only by a value outside the enum, which gives a null string.
    return {};
}

std::optional<SystemOutputActivity> systemOutputActivityFromRaw(const QString &raw)
{
    // Searching through rawValue() keeps both directions on one spelling; the match is exact and
    // case-sensitive.
    for (const auto activity : {SystemOutputActivity::inactive, SystemOutputActivity::active, SystemOutputActivity::unavailable}) {
        if (rawValue(activity) == raw)
            return activity;
    }
    return std::nullopt;
}

double SystemAudioOutputMonitorService::correlationWithAudioFile(const QString &audioFile,
                                                                 const QDateTime &captureStartedAt,
                                                                 const QDateTime &captureEndedAt) const
{
    auto decoded = SpeakerFeatures::decodePCM(audioFile, std::nullopt);
    // This 0 looks the same to the caller as a measured lack of correlation.
    if (!decoded)
        return 0;
    return correlationWith(decoded.value(), captureStartedAt, captureEndedAt);
}
