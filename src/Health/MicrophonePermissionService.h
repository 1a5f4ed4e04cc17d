// The one place that reads the microphone authorisation and the one place that asks for it:
// however many callers ask at once, the system is asked once and all get the same answer.
#pragma once

#include "Health/MicrophonePermissionState.h"

#include <QObject>
#include <QCoro/QCoroTask>

class MicrophonePermissionService final : public QObject
{
    Q_OBJECT

public:
    explicit MicrophonePermissionService(PermissionProbe &probe, QObject *parent = nullptr);

    // What the probe last read; never waits and never prompts.
    [[nodiscard]] PermissionProbe::MicrophoneAuthorization currentStatus() const;
    [[nodiscard]] MicrophonePermissionState currentState() const;

    // Asks only while not determined; otherwise answers whether the microphone is authorised.
    QCoro::Task<bool> requestIfNeeded();

Q_SIGNALS:
    void requestFinished(bool granted);

private:
    QCoro::Task<bool> requestOnce();

    PermissionProbe &m_probe;
    bool m_requestInFlight = false;
};
