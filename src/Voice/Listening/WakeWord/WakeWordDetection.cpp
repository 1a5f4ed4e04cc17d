/*
 * Maps a detection's origin to a fixed string; values outside the first two cases get the acoustic
 * one.
 */
#include "Voice/Listening/WakeWord/WakeWordDetection.h"

using namespace Qt::StringLiterals;

QString WakeWordDetection::rawValue(Origin origin)
{
    switch (origin) {
    case Origin::speechRecognizer:
        return u"sfSpeech"_s;
    case Origin::languageModel:
        return u"appleIntelligence"_s;
    case Origin::acousticBrandModel:
        break;
    }
    return u"acousticBrandModel"_s;
}
