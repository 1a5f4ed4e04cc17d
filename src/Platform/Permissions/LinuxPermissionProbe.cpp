#include "Platform/Permissions/LinuxPermissionProbe.h"

#include "Platform/Permissions/LinuxSettingsLauncher.h"
#include "Platform/Permissions/PermissionsLogging.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{
QDBusMessage accessibilityStatusCall(const QString &method)
{
    return QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                          u"org.freedesktop.DBus.Properties"_s, method);
}

// Lowercase hex, absent when the file cannot be read to its end. Read a slice at a time so that a
// probe going away stops a long read between two slices.
std::optional<QString> sha256Of(QFile &file, const std::atomic_bool &abandoned)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray slice(1 << 20, Qt::Uninitialized);
    while (!abandoned) {
        const qint64 got = file.read(slice.data(), slice.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return QString::fromLatin1(hash.result().toHex());
        hash.addData(QByteArrayView(slice.constData(), got));
    }
    return std::nullopt;
}
}

LinuxPermissionProbe::LinuxPermissionProbe(AudioHardware &audio, const X11Connection &display, QObject *parent)
    : LinuxPermissionProbe(audio, display, Limits{}, parent)
{
}

LinuxPermissionProbe::LinuxPermissionProbe(AudioHardware &audio, const X11Connection &display, Limits limits,
                                           QObject *parent)
    : PermissionProbe(parent)
    , m_audio(audio)
    , m_display(display)
    , m_limits(limits)
{
    // One read at a time: a stalled one delays the next read, never the caller.
    m_worker.setMaxThreadCount(1);
    m_identityWorker.setMaxThreadCount(1);
    // A microphone plugged in or pulled out (or the server coming and going) changes the answer:
    // read again so whoever watches the reads sees it without asking.
    m_devicesListener = m_audio.addListener(AudioHardwareProperty::devices, this, [this] { refresh(); });
}

LinuxPermissionProbe::~LinuxPermissionProbe()
{
    m_audio.removeListener(m_devicesListener);
    // The read holds `this` until it has handed its answers over; a hand-over still queued dies
    // with this object.
    m_worker.waitForDone();
    m_identityReadAbandoned = true;
    m_identityWorker.waitForDone();
}

// Reads ----------------------------------------------------------------------------------------

LinuxPermissionProbe::CaptureAvailability LinuxPermissionProbe::captureAvailability(const AudioHardware &audio)
{
    if (audio.serverState() == AudioServerState::accessDenied)
        return CaptureAvailability::AccessDenied;
    const std::optional<bool> hasSource = audio.hasCaptureSource();
    if (!hasSource)
        return CaptureAvailability::NoServer;
    return *hasSource ? CaptureAvailability::Available : CaptureAvailability::NoCaptureSource;
}

PermissionProbe::MicrophoneAuthorization LinuxPermissionProbe::microphoneAuthorization()
{
    switch (captureAvailability(m_audio)) {
    case CaptureAvailability::Available:
        return MicrophoneAuthorization::Authorized;
    case CaptureAvailability::AccessDenied:
        return MicrophoneAuthorization::Denied;
    case CaptureAvailability::NoCaptureSource:
    case CaptureAvailability::NoServer:
        break;
    }
    // Nothing to record from (or no server yet) is not a refusal: the microphone is unavailable.
    return MicrophoneAuthorization::Unavailable;
}

bool LinuxPermissionProbe::accessibilityTrusted()
{
    // Reading fields needs the accessibility bus; pasting needs synthetic keys.
    return m_reads.accessibilityBusEnabled && m_reads.display.xtest;
}

PermissionProbe::SpeechAuthorization LinuxPermissionProbe::speechAuthorization()
{
    // Recognition runs on this machine; there is nothing to grant.
    return SpeechAuthorization::Authorized;
}

bool LinuxPermissionProbe::preflightListenEventAccess()
{
    return m_reads.display.xinput2;
}

PermissionProbe::ListenEventAccess LinuxPermissionProbe::checkListenEventAccess()
{
    // No separate setting exists: the session either offers XInput2 or it does not.
    return preflightListenEventAccess() ? ListenEventAccess::Granted : ListenEventAccess::Denied;
}

bool LinuxPermissionProbe::accessibilityBusEnabled(int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = accessibilityStatusCall(u"Get"_s);
    call << u"org.a11y.Status"_s << u"IsEnabled"_s;
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

// Refresh --------------------------------------------------------------------------------------

void LinuxPermissionProbe::refresh()
{
    // A read already running may have started before what the caller wants to see.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    startRead();
}

void LinuxPermissionProbe::startRead()
{
    m_reading = true;
    m_readAgain = false;
    // Here, not on the worker: the X extension libraries change process-wide tables without a
    // lock (the input extension's even goes away when the last connection that used it closes),
    // so a worker opening a display of its own raced the raw input watch being set up on this
    // thread at launch, and crashed the process or corrupted its heap.
    if (!m_displayExtensions)
        m_displayExtensions = LinuxDisplayAccess::query(m_display);
    const Limits limits = m_limits;
    const LinuxDisplayAccess::Extensions display = *m_displayExtensions;
    m_worker.start([this, limits, display] {
        Reads reads;
        reads.accessibilityBusEnabled = accessibilityBusEnabled(limits.busCallMs);
        reads.display = display;
        QMetaObject::invokeMethod(this, [this, reads] { finishRead(reads); }, Qt::QueuedConnection);
    });
}

void LinuxPermissionProbe::finishRead(const Reads &reads)
{
    m_reads = reads;
    m_reading = false;
    if (m_readAgain)
        startRead();

    const bool microphoneGranted = microphoneAuthorization() == MicrophoneAuthorization::Authorized;
    auto requests = std::exchange(m_microphoneRequests, {});
    for (const auto &completion : requests)
        completion(microphoneGranted);
    Q_EMIT readsRefreshed();
}

// Asking ---------------------------------------------------------------------------------------

void LinuxPermissionProbe::requestMicrophoneAccess(std::function<void(bool)> completion)
{
    // The sound server has no prompt: the answer is what the audio layer knows once the next
    // read is in.
    m_microphoneRequests.push_back(std::move(completion));
    refresh();
}

void LinuxPermissionProbe::requestSpeechAuthorization(std::function<void()> completion)
{
    // Completions run on a later turn of the event loop, as a prompt's would.
    QTimer::singleShot(0, this, std::move(completion));
}

void LinuxPermissionProbe::promptAccessibility()
{
    // The user asked for accessibility: switch the session's assistive-technology bus on,
    // which is what the desktop's own accessibility switch does, then read again.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = accessibilityStatusCall(u"Set"_s);
    call << u"org.a11y.Status"_s << u"IsEnabled"_s << QVariant::fromValue(QDBusVariant(true));
    auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(call, m_limits.busCallMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        if (finished->isError())
            qCInfo(lcPermissions) << "accessibility bus could not be enabled:" << finished->error().message();
        refresh();
    });
}

bool LinuxPermissionProbe::requestListenEventAccess()
{
    return preflightListenEventAccess();
}

void LinuxPermissionProbe::openSettingsFor(Permission permission)
{
    LinuxSettingsLauncher::open(permission);
}

std::optional<PermissionProbe::ExecutableIdentity> LinuxPermissionProbe::executableIdentity()
{
    // The running image does not change during a launch, so it is hashed once.
    if (!m_identity && !m_identityReading)
        startIdentityRead();
    return m_identity;
}

void LinuxPermissionProbe::startIdentityRead()
{
    m_identityReading = true;
    const QString fallbackPath = QCoreApplication::applicationFilePath();
    m_identityWorker.start([this, image = m_limits.executableImage, fallbackPath] {
        ExecutableIdentity found;
        found.path = QFileInfo(image).canonicalFilePath();
        if (found.path.isEmpty())
            found.path = fallbackPath;
        QFile file(image);
        if (file.open(QIODevice::ReadOnly))
            found.sha256 = sha256Of(file, m_identityReadAbandoned);
        if (m_identityReadAbandoned)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, found] {
                m_identity = found;
                m_identityReading = false;
                Q_EMIT executableIdentityRead();
            },
            Qt::QueuedConnection);
    });
}
