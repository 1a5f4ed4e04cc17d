#include "Platform/Permissions/LinuxPermissionProbe.h"

#include "Platform/Permissions/LinuxDisplayAccess.h"
#include "Platform/Permissions/LinuxSettingsLauncher.h"
#include "Platform/Permissions/LinuxSoundServer.h"
#include "Platform/Permissions/PermissionsLogging.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{
constexpr int busTimeoutMs = 500;

QDBusMessage accessibilityStatusCall(const QString &method)
{
    return QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                          u"org.freedesktop.DBus.Properties"_s, method);
}

// Completions run on a later turn of the event loop, as the system's would.
void later(std::function<void()> work)
{
    if (QCoreApplication::instance() == nullptr) {
        work();
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}
}

PermissionProbe::MicrophoneAuthorization LinuxPermissionProbe::microphoneAuthorization()
{
    switch (LinuxSoundServer::captureAvailability()) {
    case LinuxSoundServer::CaptureAvailability::Available:
        return MicrophoneAuthorization::Authorized;
    case LinuxSoundServer::CaptureAvailability::AccessDenied:
        return MicrophoneAuthorization::Denied;
    case LinuxSoundServer::CaptureAvailability::NoCaptureSource:
    case LinuxSoundServer::CaptureAvailability::NoServer:
        break;
    }
    // Nothing to record from is not a refusal: the microphone is unavailable.
    return MicrophoneAuthorization::Unavailable;
}

bool LinuxPermissionProbe::accessibilityBusEnabled()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = accessibilityStatusCall(u"Get"_s);
    call << u"org.a11y.Status"_s << u"IsEnabled"_s;
    const QDBusMessage reply = bus.call(call, QDBus::Block, busTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool LinuxPermissionProbe::accessibilityTrusted()
{
    // Reading fields needs the accessibility bus; pasting needs synthetic keys.
    return accessibilityBusEnabled() && LinuxDisplayAccess::query().xtest;
}

PermissionProbe::SpeechAuthorization LinuxPermissionProbe::speechAuthorization()
{
    // Recognition runs on this machine; there is nothing to grant.
    return SpeechAuthorization::Authorized;
}

bool LinuxPermissionProbe::preflightListenEventAccess()
{
    return LinuxDisplayAccess::query().xinput2;
}

PermissionProbe::ListenEventAccess LinuxPermissionProbe::checkListenEventAccess()
{
    // No separate setting exists: the session either offers XInput2 or it does not.
    return preflightListenEventAccess() ? ListenEventAccess::Granted : ListenEventAccess::Denied;
}

void LinuxPermissionProbe::requestMicrophoneAccess(std::function<void(bool)> completion)
{
    // The sound server has no prompt; the answer is what it offers now.
    const bool granted = microphoneAuthorization() == MicrophoneAuthorization::Authorized;
    later([completion = std::move(completion), granted] { completion(granted); });
}

void LinuxPermissionProbe::requestSpeechAuthorization(std::function<void()> completion)
{
    later(std::move(completion));
}

void LinuxPermissionProbe::promptAccessibility()
{
    // The user asked for accessibility: switch the session's assistive-technology bus on,
    // which is what the desktop's own accessibility switch does.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = accessibilityStatusCall(u"Set"_s);
    call << u"org.a11y.Status"_s << u"IsEnabled"_s << QVariant::fromValue(QDBusVariant(true));
    const QDBusMessage reply = bus.call(call, QDBus::Block, busTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        qCInfo(lcPermissions) << "accessibility bus could not be enabled:" << reply.errorMessage();
}

bool LinuxPermissionProbe::requestListenEventAccess()
{
    return preflightListenEventAccess();
}

void LinuxPermissionProbe::openSettingsPane(const QString &urlString)
{
    LinuxSettingsLauncher::open(urlString);
}

PermissionProbe::ExecutableIdentity LinuxPermissionProbe::executableIdentity()
{
    // The running image does not change during a launch, so it is hashed once.
    static const ExecutableIdentity identity = [] {
        ExecutableIdentity found;
        const QString self = u"/proc/self/exe"_s;
        found.path = QFileInfo(self).canonicalFilePath();
        if (found.path.isEmpty())
            found.path = QCoreApplication::applicationFilePath();
        // /proc/self/exe opens the image that runs, even when the file was replaced or moved since.
        QFile image(self);
        if (image.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (hash.addData(&image))
                found.sha256 = QString::fromLatin1(hash.result().toHex());
        }
        return found;
    }();
    return identity;
}
