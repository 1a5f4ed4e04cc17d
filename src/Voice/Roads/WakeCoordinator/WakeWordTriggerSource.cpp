/*
 * Maps a detection's origin to its wake lane, and a lane to its short event name, with the speech
 * recognizer as the fallback in both.
 */
#include "Voice/Roads/WakeCoordinator/WakeWordTriggerSource.h"

using namespace Qt::StringLiterals;

QString label(WakeWordTriggerSource source)
{
    // Without a default case, compilers can warn when a new lane is missing here.
    switch (source) {
    case WakeWordTriggerSource::languageModel:
        return u"AI"_s;
    case WakeWordTriggerSource::acousticKeyword:
        return u"KWS"_s;
    case WakeWordTriggerSource::speechRecognizer:
        break;
    }
    return u"SF"_s;
}

WakeWordTriggerSource triggerSourceOf(WakeWordDetection::Origin origin)
{
    switch (origin) {
    case WakeWordDetection::Origin::languageModel:
        return WakeWordTriggerSource::languageModel;
    case WakeWordDetection::Origin::acousticBrandModel:
        return WakeWordTriggerSource::acousticKeyword;
    case WakeWordDetection::Origin::speechRecognizer:
        break;
    }
    return WakeWordTriggerSource::speechRecognizer;
}
