#include "Platform/Desktop/PortalFileChooser.h"

#include "Platform/Desktop/DesktopPortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcFileChooser, "nolvar.desktop.filechooser")

namespace
{
const QString fileChooserInterface = u"org.freedesktop.portal.FileChooser"_s;
}

PortalFileChooser::PortalFileChooser(QObject *parent)
    : PortalFileChooser(QDBusConnection::sessionBus(), parent)
{
}

PortalFileChooser::PortalFileChooser(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
{
    if (!bus.isConnected()) {
        qCInfo(lcFileChooser) << "no session bus: file dialogs are drawn in the window";
        QMetaObject::invokeMethod(
            this, [this] { settle(false); }, Qt::QueuedConnection);
        return;
    }
    // A portal runs only the interfaces a backend of the desktop provides, so the file chooser's
    // version answers only where a chooser would really open; a portal that is not running yet
    // is started by this call, as it would be by the first dialog.
    QDBusMessage get = QDBusMessage::createMethodCall(DesktopPortal::service, DesktopPortal::path,
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << fileChooserInterface << u"version"_s;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            qCInfo(lcFileChooser) << "no file-chooser portal:" << reply.error().name()
                                  << "- file dialogs are drawn in the window";
            settle(false);
            return;
        }
        settle(true);
    });
}

void PortalFileChooser::settle(bool available)
{
    m_available = available;
    m_answered = true;
    Q_EMIT answeredChanged();
}
