/*
 * Owns the tray icon, the companion window and the desktop notices, and publishes the trace, the
 * UI environment and the localization through ServiceSlot for as long as it lives. The constructor
 * only wires signals; start() shows the tray and then delivers keychain notices that came up too
 * early to be shown. The window's services are built from a supplied factory when the window is
 * first opened. Both keychain notices depend on m_started and on a flag of their own, which keeps
 * repeated signals from repeating a notice.
 */
#include "App/Shell/ApplicationShell.h"

#include "App/Shell/CompanionWindow.h"
#include "App/Shell/DesktopNotices.h"
#include "App/Shell/ShellLogging.h"
#include "App/Shell/TrayIcon.h"
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/NolvarFonts.h"
#include "Core/EventLog.h"
#include "Keychain/KeychainStorage.h"
#include "Localization/LocalizationController.h"

using namespace Qt::StringLiterals;

ApplicationShell::ApplicationShell(LocalizationController &localization, KeychainStorage &keychain,
                                   ReduceMotionSetting &reduceMotion, EventLog &log, Clock &clock,
                                   ThermalPressure *thermal, QObject *parent)
    : QObject(parent)
    , m_localization(localization)
    , m_keychain(keychain)
    , m_log(log)
    , m_uiTrace(log)
    , m_uiEnvironment(reduceMotion, thermal)
    , m_tray(new TrayIcon(clock, this))
    , m_companion(new CompanionWindow(localization, this))
    , m_notices(new DesktopNotices(QDBusConnection::sessionBus(), this))
{
    ServiceSlot<UITrace>::set(&m_uiTrace);
    ServiceSlot<UiEnvironment>::set(&m_uiEnvironment);
    ServiceSlot<LocalizationController>::set(&m_localization);
    connect(m_tray, &TrayIcon::openRequested, this, &ApplicationShell::openCompanionWindow);
    // Only the views draw with the bundled faces, and loading them (with the desktop's font
    // configuration) would hold the tray back: the island and the window come after this.
    connect(m_tray, &TrayIcon::shown, this, [this] {
        m_log.log(EventKind::perfStep, u"Tray icon shown"_s, {}, {{u"step"_s, u"tray_shown"_s}});
        NolvarFonts::registerBundled();
        Q_EMIT trayShown();
    });
    connect(&m_localization, &LocalizationController::localeChanged, m_tray, &TrayIcon::retranslate);
    connect(&m_keychain, &KeychainStorage::memoryOnlyChanged, this, &ApplicationShell::showMemoryOnlyNoticeOnce);
    connect(&m_keychain, &KeychainStorage::healthChanged, this, &ApplicationShell::keyringHealthChanged);
}

// The window is a QObject child and would otherwise be deleted by the base destructor, after
// m_uiTrace and the other members are gone. The companion slots go after the window that uses
// them, and the global slots are cleared last so that they do not keep pointers to destroyed
// members.
ApplicationShell::~ApplicationShell()
{
    // The window's views may still write to the trace while they are torn down.
    delete m_companion;
    m_companion = nullptr;
    m_companionSlots.reset();
    ServiceSlot<UITrace>::set(nullptr);
    ServiceSlot<UiEnvironment>::set(nullptr);
    ServiceSlot<LocalizationController>::set(nullptr);
}

// Takes effect only if called before the slots are first built; a factory set later is stored but
// not run.
void ApplicationShell::provideCompanionServices(std::function<CompanionWindowServices()> services)
{
    m_companionServices = std::move(services);
}

void ApplicationShell::start()
{
    if (m_started)
        return;
    // Set before the notices below, since both return early while it is false.
    m_started = true;
    // Read before show(), so trayReady reports whether a tray was there at the start. False is not
    // final, as the icon can still appear later.
    const bool available = TrayIcon::isTrayAvailable();
    m_tray->show();
    if (!available)
        qCInfo(lcShell) << "no system tray yet; the icon appears when one starts";
    Q_EMIT trayReady(available);
    // The store may have been found missing before the tray was there to say so.
    if (m_keychain.isMemoryOnly())
        showMemoryOnlyNoticeOnce();
    keyringHealthChanged();
}

void ApplicationShell::openCompanionWindow()
{
    // Asked for before the tray was drawn, the window still draws with the bundled faces.
    NolvarFonts::registerBundled();
    // Once built, the slots are kept for later openings. Without a factory the window opens all
    // the same, and the next opening tries again.
    if (!m_companionSlots && m_companionServices)
        m_companionSlots = std::make_unique<CompanionServiceSlots>(m_companionServices());
    m_companion->open();
}

void ApplicationShell::keepCompanionClearOf(const QRectF &covered)
{
    m_companion->keepClearOf(covered);
}

void ApplicationShell::showNotice(const QString &title, const QString &message, QSystemTrayIcon::MessageIcon icon)
{
    // The last argument is the fallback: it tries the tray icon, and writes to the log if that
    // shows nothing either. It copies the texts, so it does not depend on the caller's strings
    // still existing when it runs.
    m_notices->show(title, message, icon == QSystemTrayIcon::Warning, [this, title, message, icon] {
        if (!m_tray->showNotice(title, message, icon))
            qCWarning(lcShell).noquote() << title << "-" << message;
    });
}

void ApplicationShell::showMemoryOnlyNoticeOnce()
{
    // Reached from start() and from the keychain's signal, in either order. A call before start()
    // returns without setting the flag, so the notice is still due.
    if (m_memoryOnlyNoticeShown || !m_keychain.isMemoryOnly() || !m_started)
        return;
    m_memoryOnlyNoticeShown = true;
    const QString title = tr("Sign-in kept for this session only");
    const QString message = tr("Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps "
                               "your sign-in in memory and you will sign in again after a restart.");
    // Goes straight to the tray rather than through showNotice(), because the signal below needs
    // to know whether the tray took it.
    const bool inTray = m_tray->showNotice(title, message, QSystemTrayIcon::Warning);
    if (!inTray)
        qCWarning(lcShell).noquote() << title << "-" << message;
    Q_EMIT memoryOnlyNoticeDelivered(inTray);
}

// Shows one notice for each spell of trouble. Locked followed by NotAnswering gives a single
// notice, while Locked, Answering, Locked gives two, because Answering clears the flag.
void ApplicationShell::keyringHealthChanged()
{
    if (m_keychain.health() == KeychainStorage::Health::Answering) {
        m_keyringNoticeShown = false;
        return;
    }
    if (!m_keyringNoticeShown)
        showKeyringNotice();
}

void ApplicationShell::showKeyringNotice()
{
    // Returns before the flag is set, so trouble found before the start is still announced when
    // start() calls keyringHealthChanged().
    if (!m_started)
        return;
    QString title;
    QString message;
    switch (m_keychain.health()) {
    case KeychainStorage::Health::Answering:
        return;
    case KeychainStorage::Health::Locked:
        title = tr("Your keyring is locked");
        message = tr("Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.");
        break;
    case KeychainStorage::Health::NotAnswering:
        title = tr("Your keyring isn’t answering");
        message = tr("Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps "
                     "trying and signs you back in by itself once it answers.");
        break;
    }
    // Set only when there is a notice to show; the Answering case has already returned.
    m_keyringNoticeShown = true;
    m_log.log(
        EventKind::gateDrop, u"Keyring not answering or locked"_s, {},
        {{u"step"_s, u"keyring_unavailable"_s}, {u"locked"_s, m_keychain.health() == KeychainStorage::Health::Locked}});
    showNotice(title, message, QSystemTrayIcon::Warning);
}
