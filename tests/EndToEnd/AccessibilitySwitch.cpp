/*
 * Reads and sets one boolean property of the accessibility bus service through D-Bus Properties
 * calls on the session bus, each blocking the caller for up to three seconds.
 */
#include "AccessibilitySwitch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace
{
QDBusMessage accessibilityStatus(const QString &method)
{
    return QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.freedesktop.DBus.Properties"_s,
                                          method);
}
}

std::optional<bool> AccessibilitySwitch::read()
{
    QDBusMessage call = accessibilityStatus(u"Get"_s);
    call << u"org.a11y.Status"_s << u"IsEnabled"_s;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    // A failed or timed-out call gives nullopt, which stays distinct from a switch that answers
    // false.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool AccessibilitySwitch::set(bool on)
{
    QDBusMessage call = accessibilityStatus(u"Set"_s);
    // Properties.Set takes its value as a D-Bus variant, so the bool is wrapped rather than sent
    // bare.
    call << u"org.a11y.Status"_s << u"IsEnabled"_s << QVariant::fromValue(QDBusVariant(on));
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage;
}
