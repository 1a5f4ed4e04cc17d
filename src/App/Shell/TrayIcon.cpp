#include "App/Shell/TrayIcon.h"

#include "Core/Clock.h"
#include "DesignSystem/DesktopWidgetStyle.h"

#include <QApplication>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const QString statusNotifierWatcher = u"org.kde.StatusNotifierWatcher"_s;
// A tray that never asks for the picture holds nothing up for longer than this.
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

// The icon's pictures, telling the tray icon whenever a tray takes them: a StatusNotifier host
// reads them over the bus when it draws the icon, an embedding tray when it paints it.
class TrayIcon::Picture final : public QIconEngine
{
public:
    Picture(QIcon pictures, QPointer<TrayIcon> owner)
        : m_pictures(std::move(pictures))
        , m_owner(std::move(owner))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        taken();
        m_pictures.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        taken();
        return m_pictures.pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        taken();
        return m_pictures.pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_pictures.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_pictures.availableSizes(mode, state);
    }
    [[nodiscard]] QIconEngine *clone() const override { return new Picture(m_pictures, m_owner); }

private:
    void taken() const
    {
        // Read from within the tray's question: the answer goes out before anything waiting on it runs.
        if (m_owner)
            QMetaObject::invokeMethod(m_owner.data(), &TrayIcon::pictureTaken, Qt::QueuedConnection);
    }

    QIcon m_pictures;
    QPointer<TrayIcon> m_owner;
};

TrayIcon::TrayIcon(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    m_icon.setIcon(QIcon(new Picture(microphoneIcon(), this)));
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
    emitShownOnceTheTrayDrawsIt();
}

void TrayIcon::emitShownOnceTheTrayDrawsIt()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface *names = bus.isConnected() ? bus.interface() : nullptr;
    if (!m_icon.isVisible() || names == nullptr || !names->isServiceRegistered(statusNotifierWatcher)) {
        QMetaObject::invokeMethod(this, &TrayIcon::shown, Qt::QueuedConnection);
        return;
    }
    // The tray's own answers say nothing of its host's drawing, which asks for the picture on
    // another connection and may come after them: the picture taken is the icon drawn.
    m_awaitingPicture = true;
    m_clock.schedule(trayAnswerTimeoutMs, this, [this] { pictureTaken(); });
}

void TrayIcon::pictureTaken()
{
    if (!m_awaitingPicture)
        return;
    m_awaitingPicture = false;
    Q_EMIT shown();
}

void TrayIcon::retranslate()
{
    m_icon.setToolTip(tr("Nolvar"));
}

bool TrayIcon::showNotice(const QString &title, const QString &message, QSystemTrayIcon::MessageIcon icon)
{
    if (!isTrayAvailable() || !m_icon.isVisible() || !QSystemTrayIcon::supportsMessages())
        return false;
    // The balloon is the toolkit's own widget: only the application's style reaches it.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
        application && application->styleSheet().isEmpty())
        application->setStyleSheet(DesktopWidgetStyle::application());
    m_icon.showMessage(title, message, icon);
    return true;
}
