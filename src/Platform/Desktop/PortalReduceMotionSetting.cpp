#include "Platform/Desktop/PortalReduceMotionSetting.h"

#include "Platform/Desktop/DesktopPortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcReduceMotion, "nolvar.desktop")

namespace
{
const QString settingsInterface = u"org.freedesktop.portal.Settings"_s;
const QString interfaceNamespace = u"org.gnome.desktop.interface"_s;
const QString animationsKey = u"enable-animations"_s;

// The portal's Read wraps the value in one variant more than its signal does; unwrap them all.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
}

PortalReduceMotionSetting::PortalReduceMotionSetting(QObject *parent)
    : PortalReduceMotionSetting(QDBusConnection::sessionBus(), parent)
{
}

PortalReduceMotionSetting::PortalReduceMotionSetting(const QDBusConnection &bus, QObject *parent)
    : ReduceMotionSetting(parent)
{
    QDBusConnection connection = bus;
    if (!connection.isConnected()) {
        qCInfo(lcReduceMotion) << "no session bus: motion stays on";
        QMetaObject::invokeMethod(this, &PortalReduceMotionSetting::firstReadFinished, Qt::QueuedConnection);
        return;
    }
    // Heard only from the portal's owner, also one that starts after this read.
    connection.connect(DesktopPortal::service, DesktopPortal::path, settingsInterface, u"SettingChanged"_s, this,
                       SLOT(onSettingChanged(QDBusMessage)));
    // Asked without waiting: a portal that is slow to start must not hold the interface up.
    QDBusMessage read = QDBusMessage::createMethodCall(DesktopPortal::service, DesktopPortal::path, settingsInterface,
                                                       u"Read"_s);
    read << interfaceNamespace << animationsKey;
    auto *watcher = new QDBusPendingCallWatcher(connection.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError())
            qCInfo(lcReduceMotion) << "no desktop settings portal answer:" << reply.error().name() << "- motion stays on";
        else
            apply(unwrapped(QVariant::fromValue(reply.value())));
        Q_EMIT firstReadFinished();
    });
}

void PortalReduceMotionSetting::onSettingChanged(const QDBusMessage &change)
{
    // Taken as a whole message: its value is a variant, which a typed slot cannot be hooked to
    // before the bus library has marshalled one.
    const QList<QVariant> arguments = change.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == interfaceNamespace && arguments[1].toString() == animationsKey)
        apply(unwrapped(arguments[2]));
}

void PortalReduceMotionSetting::apply(const QVariant &enableAnimations)
{
    m_answered = true;
    if (enableAnimations.metaType() != QMetaType::fromType<bool>()) {
        qCInfo(lcReduceMotion) << "the portal's animation switch is not a boolean:" << enableAnimations;
        return;
    }
    const bool reduce = !enableAnimations.toBool();
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    Q_EMIT reduceMotionChanged(reduce);
}
