#include "App/Url/ActivationRecheck.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Health/AlwaysListenMode.h"
#include "Health/PermissionStatusReader.h"
#include "Voice/DictationModeController.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{
// The words the activation log uses for a permission's state.
QString statusWord(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::Granted:
        return u"authorized"_s;
    case PermissionStatus::Denied:
        return u"denied"_s;
    case PermissionStatus::NotDetermined:
        return u"notDetermined"_s;
    case PermissionStatus::Unknown:
        break;
    }
    return u"unknown"_s;
}

QString caseName(PermissionStatus status)
{
    return status == PermissionStatus::Granted ? u"granted"_s : statusWord(status);
}

// Not yet asked is no loss; only a refused or unreadable grant is.
bool lost(PermissionStatus status)
{
    return status == PermissionStatus::Denied || status == PermissionStatus::Unknown;
}

struct Warning {
    QString message;
    QString step;
    QString signature;
    QString reportMessage;
    QString permission;
};
}

ActivationRecheck::ActivationRecheck(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
}

void ActivationRecheck::applicationDidBecomeActive()
{
    QPointer<ActivationRecheck> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_services.refreshVersionGate)
            self->m_services.refreshVersionGate();
    });
    // Right after launch the watcher has not read anything yet: there is nothing to compare.
    if (m_services.permissionsReadOnce && m_services.permissionsReadOnce())
        checkPermissions();
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->refreshDevicesAndRoute();
    });
}

void ActivationRecheck::checkPermissions()
{
    const PermissionStatusReader &reader = m_services.permissions;
    const PermissionStatus microphone = reader.runtimeStatus(Permission::Microphone);
    const PermissionStatus accessibility = reader.runtimeStatus(Permission::Accessibility);
    const PermissionStatus speech = reader.runtimeStatus(Permission::SpeechRecognition);
    const PermissionStatus inputMonitoring = reader.runtimeStatus(Permission::InputMonitoring);
    EventLog &log = m_services.eventLog;
    log.log(EventKind::perfStep, u"App became active — re-checked critical permissions"_s, {},
            {{u"step"_s, u"app_did_become_active_permission_check"_s},
             {u"accessibility_granted"_s, accessibility == PermissionStatus::Granted},
             {u"input_monitoring_granted"_s, inputMonitoring == PermissionStatus::Granted},
             {u"microphone_status"_s, statusWord(microphone)},
             {u"speech_recognition_status"_s, statusWord(speech)}});

    const auto warn = [this, &log](const Warning &warning, const std::optional<QString> &status) {
        QVariantMap payload{{u"step"_s, warning.step}};
        QVariantMap extra{{u"permission"_s, warning.permission}};
        if (status) {
            payload.insert(u"status"_s, *status);
            extra.insert(u"status"_s, *status);
        }
        log.log(EventKind::update, warning.message, {}, payload);
        m_services.faultReporter.capture(warning.signature,
                                         Fault{u"PermissionLost"_s, u"warning"_s, 0, warning.reportMessage}, extra);
    };
    if (accessibility != PermissionStatus::Granted) {
        warn({u"ACCESSIBILITY PERMISSION REVOKED — paste actions will fail. User must re-grant accessibility access "
              u"in your desktop's privacy settings."_s,
              u"accessibility_permission_lost_mid_session"_s, u"permission.accessibility_lost"_s,
              u"Accessibility permission not granted (paste will fail)"_s, u"accessibility"_s},
             std::nullopt);
    }
    if (inputMonitoring != PermissionStatus::Granted) {
        warn({u"INPUT MONITORING PERMISSION MISSING — global hotkey and autocomplete keyboard capture may fail. User "
              u"must re-grant input monitoring in your desktop's privacy settings."_s,
              u"input_monitoring_permission_lost_mid_session"_s, u"permission.input_monitoring_lost"_s,
              u"Input Monitoring permission not granted (global hotkey may fail)"_s, u"input_monitoring"_s},
             caseName(inputMonitoring));
    }
    if (lost(microphone)) {
        warn({u"MICROPHONE PERMISSION REVOKED — voice features will fail. User must re-grant microphone access in "
              u"your desktop's privacy settings."_s,
              u"microphone_permission_lost_mid_session"_s, u"permission.microphone_lost"_s,
              u"Microphone permission not granted (voice features will fail)"_s, u"microphone"_s},
             statusWord(microphone));
    }
    if (lost(speech)) {
        warn({u"SPEECH RECOGNITION PERMISSION REVOKED — wake-word/end-word features will fail. User must re-grant "
              u"speech recognition in your desktop's privacy settings."_s,
              u"speech_recognition_permission_lost_mid_session"_s, u"permission.speech_recognition_lost"_s,
              u"Speech Recognition permission not granted (wake-word will fail)"_s, u"speech_recognition"_s},
             statusWord(speech));
    }
}

void ActivationRecheck::refreshDevicesAndRoute()
{
    if (m_services.refreshInputDevices)
        m_services.refreshInputDevices();
    DictationModeController &modes = m_services.modes;
    if (requiresAmbientCapture(modes.effectiveMode()))
        modes.reevaluate(u"active_state_route_refresh"_s);
}
