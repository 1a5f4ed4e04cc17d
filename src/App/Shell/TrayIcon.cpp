#include "App/Shell/TrayIcon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const QString statusNotifierWatcher = u"org.kde.StatusNotifierWatcher"_s;
// A tray that does not answer holds nothing up for longer than this.
constexpr int trayAnswerTimeoutMs = 500;

// A small microphone drawn at run time, so the icon needs no image plugin.
QIcon microphoneIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal unit = size / 16.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xE8, 0xE8, 0xF0));
        painter.drawRoundedRect(QRectF(5.5 * unit, 1 * unit, 5 * unit, 9 * unit), 2.5 * unit, 2.5 * unit);
        QPen stand(QColor(0xE8, 0xE8, 0xF0), 1.4 * unit);
        painter.setPen(stand);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(3.5 * unit, 4 * unit, 9 * unit, 8.5 * unit), 180 * 16, 180 * 16);
        painter.drawLine(QPointF(8 * unit, 12.5 * unit), QPointF(8 * unit, 15 * unit));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
}

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
{
    m_icon.setIcon(microphoneIcon());
    retranslate();
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Q_EMIT openRequested();
    });
}

bool TrayIcon::desktopPrefersSymbolic(const QString &currentDesktop)
{
    // XDG_CURRENT_DESKTOP is a colon-separated list, most specific first ("ubuntu:GNOME").
    static const QStringList monochromePanels{u"GNOME"_s, u"Unity"_s, u"Pantheon"_s, u"Budgie"_s};
    const QStringList names = currentDesktop.split(u':', Qt::SkipEmptyParts);
    return std::any_of(names.begin(), names.end(), [](const QString &name) {
        return monochromePanels.contains(name.trimmed(), Qt::CaseInsensitive);
    });
}

QIcon TrayIcon::symbolicVariant(const QString &currentDesktop)
{
    const QString name = QString::fromLatin1(symbolicIconName);
    if (!desktopPrefersSymbolic(currentDesktop) || !QIcon::hasThemeIcon(name))
        return {};
    return QIcon::fromTheme(name);
}

bool TrayIcon::isTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::show()
{
    m_icon.show();
    emitShownAfterTheTrayAnswers();
}

void TrayIcon::emitShownAfterTheTrayAnswers()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface *names = bus.isConnected() ? bus.interface() : nullptr;
    if (!m_icon.isVisible() || names == nullptr || !names->isServiceRegistered(statusNotifierWatcher)) {
        QMetaObject::invokeMethod(this, &TrayIcon::shown, Qt::QueuedConnection);
        return;
    }
    // Any question will do: the tray answers its messages in order.
    QDBusMessage question = QDBusMessage::createMethodCall(statusNotifierWatcher, u"/StatusNotifierWatcher"_s,
                                                           u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    question << statusNotifierWatcher << u"IsStatusNotifierHostRegistered"_s;
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(question, trayAnswerTimeoutMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        Q_EMIT shown();
    });
}

void TrayIcon::retranslate()
{
    m_icon.setToolTip(tr("Nolvar"));
}

bool TrayIcon::showNotice(const QString &title, const QString &message)
{
    if (!isTrayAvailable() || !m_icon.isVisible() || !QSystemTrayIcon::supportsMessages())
        return false;
    m_icon.showMessage(title, message, QSystemTrayIcon::Warning);
    return true;
}
