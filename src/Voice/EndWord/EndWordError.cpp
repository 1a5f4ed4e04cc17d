/*
 * Gives each kind of end-word error a fixed English sentence; only engineFailed adds the detail
 * text.
 */
#include "Voice/EndWord/EndWordError.h"

using namespace Qt::StringLiterals;

QString EndWordError::description() const
{
    switch (kind) {
    case Kind::engineFailed:
        return u"Audio engine failed: "_s + detail;
    case Kind::bluetoothRouteSuspended:
        return u"End-word watcher is paused on Bluetooth audio routes."_s;
    case Kind::speechPermissionDenied:
        return u"Speech Recognition permission denied."_s;
    case Kind::micPermissionDenied:
        return u"Microphone permission denied."_s;
    case Kind::recognizerUnavailable:
        return u"Speech recognition isn't available for this locale."_s;
    }
    // Reached only when kind holds none of the values above; the text is then empty.
    return {};
}
