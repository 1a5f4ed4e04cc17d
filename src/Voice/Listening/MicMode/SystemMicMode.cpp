/*
 * Maps each mode to a fixed text through a switch without a default, so compilers can warn when a
 * new enumerator is left out.
 */
#include "Voice/Listening/MicMode/SystemMicMode.h"

using namespace Qt::StringLiterals;

QString SystemMicModes::rawValue(SystemMicMode mode)
{
    switch (mode) {
    case SystemMicMode::standard:
        return u"standard"_s;
    case SystemMicMode::wideSpectrum:
        return u"wideSpectrum"_s;
    case SystemMicMode::voiceIsolation:
        return u"voiceIsolation"_s;
    case SystemMicMode::unknown:
        return u"unknown"_s;
    case SystemMicMode::unsupported:
        return u"unsupported"_s;
    }
    // Reached only by a value outside the enumerators.
    return u"unknown"_s;
}
