// The wake-word stack a hands-on step switches on while it waits for the wake phrase: the
// wake-word microphone lease and the coordinator, taken only when the coordinator is not engaged
// already (so a user whose wake word is on keeps it on after the step), and a subscription to the
// detector's matches. GUI thread only.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class AmbientMicLeaseController;
class WakeWordCoordinator;
class WakeWordDetectorService;

class OnboardingWakeStack final : public QObject
{
    Q_OBJECT

public:
    struct Reasons {
        // Logged with the lease when it is taken, and when it is given back.
        QString engage;
        QString disengage;
    };

    OnboardingWakeStack(WakeWordCoordinator &coordinator, WakeWordDetectorService &detector,
                        AmbientMicLeaseController &leases, Reasons reasons, QObject *parent = nullptr);
    ~OnboardingWakeStack() override;

    // Engages the coordinator when it is off, and calls `onMatch` for every detector match from now
    // on (replacing an earlier callback).
    void engage(std::function<void()> onMatch);
    // Drops the subscription; switches the coordinator off and gives the lease back only when
    // engage() switched it on. Repeating it does nothing more.
    void disengage();

    [[nodiscard]] bool engagedCoordinator() const { return m_engagedCoordinator; }
    [[nodiscard]] bool isSubscribed() const { return bool(m_match); }

private:
    WakeWordCoordinator &m_coordinator;
    WakeWordDetectorService &m_detector;
    AmbientMicLeaseController &m_leases;
    Reasons m_reasons;
    QMetaObject::Connection m_match;
    bool m_engagedCoordinator = false;
};
