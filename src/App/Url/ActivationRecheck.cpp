#include "App/Url/ActivationRecheck.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Health/AlwaysListenMode.h"
#include "Health/PermissionStatusReader.h"
#include "Platform/Permissions/Permission.h"
#include "Voice/Shared/DictationModeController.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{
// The words the activation log uses for a permission's state: the status's own name, except
// that a grant reads "authorized".
QString statusWord(PermissionStatus status)
{
    return status == PermissionStatus::Granted ? u"authorized"_s : rawValue(status);
}

// Not yet asked is no loss; only a refused or unreadable grant is.
bool lost(PermissionStatus status)
{
    return status == PermissionStatus::Denied || status == PermissionStatus::Unknown;
}

// One grant that must stay in force, and what is said when it is not.
struct Watched {
    Permission permission;
    // The warning reads "<label> PERMISSION <word> — <consequence> User must (re-)grant <what> in
    // your desktop's privacy settings."; <word> is `revokedWord` for a grant seen in force before,
    // "MISSING" for one never seen granted (a new user has nothing revoked).
    const char16_t *label;
    const char16_t *revokedWord;
    const char16_t *consequence;
    const char16_t *what;
    const char16_t *step;
    const char16_t *signature;
    const char16_t *reportMessage;
    const char16_t *name;
    // Accessibility and input monitoring count as lost unless granted; the microphone and speech
    // recognition only once refused or unreadable.
    bool lostUnlessGranted;
    // How the status appears in the event: not at all, by its case name, or by its log word.
    enum class StatusText { none, caseName, word } statusText;

    [[nodiscard]] QString warning(bool seenGranted) const
    {
        return QString::fromUtf16(label) + u" PERMISSION "_s
            + (seenGranted ? QString::fromUtf16(revokedWord) : u"MISSING"_s) + u" — "_s
            + QString::fromUtf16(consequence) + (seenGranted ? u" User must re-grant "_s : u" User must grant "_s)
            + QString::fromUtf16(what) + u" in your desktop's privacy settings."_s;
    }
};

const Watched watched[] = {
    {Permission::Accessibility, u"ACCESSIBILITY", u"REVOKED", u"paste actions will fail.", u"accessibility access",
     u"accessibility_permission_lost_mid_session", u"permission.accessibility_lost",
     u"Accessibility permission not granted (paste will fail)", u"accessibility", true, Watched::StatusText::none},
    {Permission::InputMonitoring, u"INPUT MONITORING", u"MISSING",
     u"global hotkey and autocomplete keyboard capture may fail.", u"input monitoring",
     u"input_monitoring_permission_lost_mid_session", u"permission.input_monitoring_lost",
     u"Input Monitoring permission not granted (global hotkey may fail)", u"input_monitoring", true,
     Watched::StatusText::caseName},
    {Permission::Microphone, u"MICROPHONE", u"REVOKED", u"voice features will fail.", u"microphone access",
     u"microphone_permission_lost_mid_session", u"permission.microphone_lost",
     u"Microphone permission not granted (voice features will fail)", u"microphone", false, Watched::StatusText::word},
    {Permission::SpeechRecognition, u"SPEECH RECOGNITION", u"REVOKED", u"wake-word/end-word features will fail.",
     u"speech recognition", u"speech_recognition_permission_lost_mid_session", u"permission.speech_recognition_lost",
     u"Speech Recognition permission not granted (wake-word will fail)", u"speech_recognition", false,
     Watched::StatusText::word},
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

    for (const Watched &grant : watched) {
        const PermissionStatus status = reader.runtimeStatus(grant.permission);
        if (status == PermissionStatus::Granted)
            m_seenGranted.insert(grant.permission);
        if (grant.lostUnlessGranted ? status == PermissionStatus::Granted : !lost(status))
            continue;
        QVariantMap payload{{u"step"_s, QString::fromUtf16(grant.step)}};
        QVariantMap extra{{u"permission"_s, QString::fromUtf16(grant.name)}};
        if (grant.statusText != Watched::StatusText::none) {
            const QString text = grant.statusText == Watched::StatusText::caseName ? rawValue(status) : statusWord(status);
            payload.insert(u"status"_s, text);
            extra.insert(u"status"_s, text);
        }
        log.log(EventKind::update, grant.warning(m_seenGranted.contains(grant.permission)), {}, payload);
        m_services.faultReporter.capture(QString::fromUtf16(grant.signature),
                                         Fault{u"PermissionLost"_s, u"warning"_s, 0, QString::fromUtf16(grant.reportMessage)},
                                         extra);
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
