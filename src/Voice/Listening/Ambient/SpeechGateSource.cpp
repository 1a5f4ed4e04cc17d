/*
 * Translates gate sources to their log texts and back through one table, so both directions agree;
 * a new source needs its row and the array size raised.
 */
#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
const std::array<std::pair<SpeechGateSource, QString>, 4> &rawValues()
{
    static const std::array<std::pair<SpeechGateSource, QString>, 4> values{{
        {SpeechGateSource::off, u"off"_s},
        {SpeechGateSource::soundClassifier, u"apple_sound_analysis"_s},
        {SpeechGateSource::localBluetoothVoiceActivity, u"local_bluetooth_voice_activity"_s},
        {SpeechGateSource::rmsFallback, u"rms_fallback"_s},
    }};
    return values;
}
}

QString SpeechGateSources::rawValue(SpeechGateSource source)
{
    for (const auto &[value, raw] : rawValues()) {
        if (value == source)
            return raw;
    }
    // Reached only by a value without a row, which then reads as off.
    return u"off"_s;
}

std::optional<SpeechGateSource> SpeechGateSources::fromRawValue(const QString &raw)
{
    // The comparison is case-sensitive, so "Off" finds no row.
    for (const auto &[value, text] : rawValues()) {
        if (text == raw)
            return value;
    }
    return std::nullopt;
}
