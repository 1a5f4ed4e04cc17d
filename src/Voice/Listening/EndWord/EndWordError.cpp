#include "Voice/Listening/EndWord/EndWordError.h"

#include <QCoreApplication>

QString EndWordError::description() const
{
    switch (kind) {
    case Kind::engineFailed:
        return QCoreApplication::translate("EndWordError", "Audio engine failed: %1").arg(detail);
    case Kind::bluetoothRouteSuspended:
        return QCoreApplication::translate("EndWordError", "End-word watcher is paused on Bluetooth audio routes.");
    case Kind::speechPermissionDenied:
        return QCoreApplication::translate("EndWordError", "Speech Recognition permission denied.");
    case Kind::micPermissionDenied:
        return QCoreApplication::translate("EndWordError", "Microphone permission denied.");
    case Kind::recognizerUnavailable:
        return QCoreApplication::translate("EndWordError", "Speech recognition isn’t available for this locale.");
    }
    return {};
}
