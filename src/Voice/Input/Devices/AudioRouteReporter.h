// Where the device service reports each new input route, for the crash reporter's context.
#pragma once

#include <QString>

class AudioRouteReporter
{
public:
    virtual ~AudioRouteReporter() = default;
    // `inputTransport` is "none", "bluetooth" or "wired_or_builtin".
    virtual void updateAudioRouteContext(quint64 epoch, const QString &inputTransport, bool outputIsBluetooth,
                                         int deviceCount, bool userPinActive, bool runtimeOverrideActive) = 0;

protected:
    AudioRouteReporter() = default;
};
