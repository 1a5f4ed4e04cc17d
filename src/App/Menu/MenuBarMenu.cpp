/*
 * Builds the tray menu once with blank texts and lets refreshState() fill in texts, ticks, icon
 * and tooltip from the shared services. Signals from those services lead back to that one method,
 * so no entry is updated on its own. Menu actions call the services directly or emit a signal for
 * the shell, which opens windows, shows notices and quits. Restarting voice detection and checking
 * for updates answer later: the first through a detached coroutine, the second through a flag
 * cleared when the status settles. The menu owns its actions but not the tray icons attached to
 * it.
 */
#include "App/Menu/MenuBarMenu.h"

#include "App/Menu/MenuBarTexts.h"
#include "App/Menu/OrbIcon.h"
#include "AppState/AppState.h"
#include "App/Update/AppUpdateService.h"
#include "Core/EventLog.h"
#include "DesignSystem/DesktopWidgetStyle.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Health/ServiceID.h"
#include "Localization/LocalizationController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/DictationModeController.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Roads/Pipeline/SignInGate.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;
using MenuBarTexts::tr;

namespace
{
// The menu may be gone by the time the restart finishes; then nobody is told.
// `keyboardMode` asks whether Nolvar listens only with the hotkey once restarted: then nothing
// listens until it is held, and the notice says so.
QCoro::Task<> restartDetached(QPointer<ServiceHealthCoordinator> health, QPointer<MenuBarMenu> menu,
                              std::function<bool()> keyboardMode)
{
    // The parameters are taken by value because a coroutine keeps its own copies across the wait;
    // references to the caller's temporaries would dangle there.
    if (!health)
        co_return;
    const bool restarted = co_await health->restartService(QString::fromLatin1(ServiceID::ambientListener));
    if (!menu)
        co_return;
    if (!restarted) {
        Q_EMIT menu->noticeRequested(
            QCoreApplication::translate("MenuBarMenu", "Voice detection could not be restarted"),
            QCoreApplication::translate("MenuBarMenu",
                                        "Quit Nolvar and open it again to start voice detection afresh."),
            QSystemTrayIcon::Warning);
        co_return;
    }
    // keyboardMode reads through the menu, so it may be called only after the check above has
    // shown the menu is alive. Asking now, not before the restart, makes the notice match a mode
    // changed meanwhile.
    const QString message = keyboardMode()
        ? QCoreApplication::translate("MenuBarMenu",
                                      "Voice detection has started afresh. In Keyboard mode Nolvar "
                                      "listens only while you hold the hotkey.")
        : QCoreApplication::translate("MenuBarMenu", "Nolvar is listening for speech again with a fresh start.");
    Q_EMIT menu->noticeRequested(QCoreApplication::translate("MenuBarMenu", "Voice detection restarted"), message,
                                 QSystemTrayIcon::Information);
}
}

struct MenuBarMenu::Private {
    Private(const Services &services, EventLog &log)
        : services(services)
        , log(log)
        , menu(std::make_unique<QMenu>())
    {
    }

    // A copy of the struct, but its service members are references: the services must outlive this
    // menu, while the callbacks are copies of its own.
    Services services;
    EventLog &log;
    // Held by a unique_ptr because a QMenu can have only a widget as parent, and MenuBarMenu is a
    // plain QObject.
    std::unique_ptr<QMenu> menu;
    // The action and submenu pointers below are owned by the menu they were added to and must not
    // be deleted here.
    QAction *status = nullptr;
    QAction *version = nullptr;
    QAction *updater = nullptr;
    QMenu *languages = nullptr;
    QAction *matchSystem = nullptr;
    QList<QPair<InterfaceLanguage, QAction *>> languageActions;
    QAction *open = nullptr;
    QAction *copy = nullptr;
    QAction *toggleAmbient = nullptr;
    QAction *restartVoice = nullptr;
    QAction *checkUpdates = nullptr;
    QAction *settings = nullptr;
    QAction *quit = nullptr;
    // The icons belong to whoever attached them; a QPointer turns null when its icon is deleted,
    // and the refresh then skips it.
    QList<QPointer<QSystemTrayIcon>> icons;
    // Icons that keep one picture whatever the phase (a panel's monochrome one).
    QList<QPointer<QSystemTrayIcon>> fixedIcons;
    // The state last drawn. Empty means nothing has been drawn for the current set of icons, which
    // makes the next refresh draw and announce.
    std::optional<IconState> shownIconState;
    // Bumped by every input-device change so the status line is worked out again.
    quint64 audioRouteVersion = 0;
    // Icons from the desktop's theme, once the menu has been opened.
    bool themeIconsWanted = false;
    // The user asked for an update check whose answer has not been told yet.
    bool updateCheckAsked = false;
};

MenuBarMenu::MenuBarMenu(const Services &services, EventLog &eventLog, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(services, eventLog))
{
    QMenu &menu = *d->menu;
    menu.setStyleSheet(DesktopWidgetStyle::menu());
    d->status = menu.addAction(QString());
    // The status, version and updater lines are disabled entries: they show text and cannot be
    // chosen.
    d->status->setEnabled(false);
    menu.addSeparator();
    d->version = menu.addAction(QString());
    d->version->setEnabled(false);
    d->updater = menu.addAction(QString());
    d->updater->setEnabled(false);
    menu.addSeparator();

    d->languages = menu.addMenu(QString());
    // Looking an icon up in the desktop's theme reads the theme's index from disk: left for the
    // first time the menu opens, so it costs nothing before the tray icon shows.
    connect(
        &menu, &QMenu::aboutToShow, this,
        [this] {
            // Set before the refresh below, so the updater line gets its icon on this same first
            // opening.
            d->themeIconsWanted = true;
            d->languages->setIcon(QIcon::fromTheme(u"preferences-desktop-locale"_s));
            refreshState();
        },
        Qt::SingleShotConnection);
    // An action group is exclusive by default, so "Match system" and the languages behave as one
    // set of radio choices.
    auto *languageGroup = new QActionGroup(d->languages);
    d->matchSystem = d->languages->addAction(QString());
    d->matchSystem->setCheckable(true);
    languageGroup->addAction(d->matchSystem);
    // triggered comes from the user's choice and not from setChecked(), so refreshState() can move
    // the ticks without choosing a language again.
    connect(d->matchSystem, &QAction::triggered, this, [this] { chooseLanguage(std::nullopt); });
    d->languages->addSeparator();
    for (const InterfaceLanguage &language : InterfaceLanguage::allCases()) {
        // Each language is named in its own tongue, so these texts are set once and left alone
        // when the interface language changes.
        QAction *action = d->languages->addAction(language.nativeName());
        action->setCheckable(true);
        languageGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
        d->languageActions.append({language, action});
    }
    menu.addSeparator();

    d->open = menu.addAction(QString(), this, [this] { Q_EMIT companionWindowRequested(std::nullopt); });
    d->copy = menu.addAction(QString(), this, [this] { copyLastTranscript(); });
    d->toggleAmbient = menu.addAction(QString(), this, [this] { toggleAmbient(); });
    d->restartVoice = menu.addAction(QString(), this, [this] { restartVoiceDetection(); });
    d->checkUpdates = menu.addAction(QString(), this, [this] { checkForUpdates(); });
    d->settings = menu.addAction(QString(), this, [this] { openSettings(); });
    d->quit = menu.addAction(QString(), this, [this] { Q_EMIT quitRequested(); });

    const auto refresh = [this] { refreshState(); };
    AppState &appState = services.appState;
    connect(&appState, &AppState::dictationPhaseChanged, this, refresh);
    connect(&appState, &AppState::isAmbientListeningChanged, this, refresh);
    DictationModeController &modes = services.modeController;
    connect(&modes, &DictationModeController::effectiveModeChanged, this, refresh);
    connect(&modes, &DictationModeController::pausedChanged, this, refresh);
    connect(&modes, &DictationModeController::backgroundAmbientSafetySuspendedChanged, this, refresh);
    connect(&services.audioInput, &AudioInputDeviceService::didChange, this, [this] {
        ++d->audioRouteVersion;
        refreshState();
    });
    connect(&services.hotkeyPreference, &HotkeyPreferenceService::currentChanged, this, refresh);
    // The menu is brought up to date first, so the updater line already agrees with the notice
    // that may follow.
    connect(&services.updates, &AppUpdateService::statusChanged, this, [this] {
        refreshState();
        answerUpdateCheck();
    });
    // The new translations are installed before the signal: every text follows at once.
    connect(&services.localization, &LocalizationController::localeChanged, this, refresh);
    // Fills the entries created above without a text; it must come after all of them exist, since
    // it writes to each.
    refreshState();
}

// Defined here, where Private is complete: the unique_ptr in the header could not delete it
// otherwise.
MenuBarMenu::~MenuBarMenu() = default;

// The menu remains owned here, so the pointer is good only while this object lives.
QMenu *MenuBarMenu::menu() const
{
    return d->menu.get();
}

void MenuBarMenu::attach(QSystemTrayIcon &icon)
{
    attach(icon, QIcon());
}

void MenuBarMenu::attach(QSystemTrayIcon &icon, const QIcon &fixedPicture)
{
    icon.setContextMenu(d->menu.get());
    d->icons.append(&icon);
    if (!fixedPicture.isNull()) {
        icon.setIcon(fixedPicture);
        // Listed as fixed before the refresh below, which would otherwise paint the phase's orb
        // over the picture just set.
        d->fixedIcons.append(&icon);
    }
    // Forgetting the drawn state makes the refresh treat the icon as changed even if the phase is
    // the same; without it a newly attached icon would stay without a picture until the next
    // phase. iconStateChanged is therefore emitted again on each attach.
    d->shownIconState.reset();
    refreshState();
}

MenuBarMenu::IconState MenuBarMenu::iconState() const
{
    const AppState &appState = d->services.appState;
    switch (appState.dictationPhase().kind()) {
    case DictationPhase::Kind::listening:
        return IconState::listening;
    case DictationPhase::Kind::processing:
        return IconState::processing;
    case DictationPhase::Kind::error:
        return IconState::error;
    case DictationPhase::Kind::result:
        // While ambient listening is on, a finished dictation goes straight back to the ambient
        // orb. The status line does not follow this rule: it still says "Pasted" for that phase.
        return appState.isAmbientListening() ? IconState::idleAmbient : IconState::result;
    case DictationPhase::Kind::idle:
        break;
    }
    return appState.isAmbientListening() ? IconState::idleAmbient : IconState::idle;
}

// The first case that applies wins: a running or just ended dictation, then the audio-route pause,
// ambient listening, the keyring, the missing session, and last the hotkey hint. The keyring is
// asked before the session because until it answers, a missing session does not yet mean signed
// out.
QString MenuBarMenu::statusLabel() const
{
    const AppState &appState = d->services.appState;
    switch (appState.dictationPhase().kind()) {
    case DictationPhase::Kind::listening:
        return tr("Listening…");
    case DictationPhase::Kind::processing:
        return tr("Polishing…");
    case DictationPhase::Kind::result:
        return tr("Pasted");
    case DictationPhase::Kind::error:
        return tr("Last attempt failed");
    case DictationPhase::Kind::idle:
        break;
    }
    if (d->services.modeController.isBackgroundAmbientSafetySuspended())
        return tr("Paused for audio route");
    if (appState.isAmbientListening())
        return tr("Ambient listening");
    // Not signed out: the keyring has not said yet who is signed in.
    if (d->services.waitingForKeyring && d->services.waitingForKeyring())
        return tr("Waiting for your keyring");
    // Without a session the hotkey only brings the window up to sign in.
    if (d->services.canDictate && !d->services.canDictate())
        return tr("Sign in to dictate");
    return tr("Hold %1 to dictate").arg(MenuBarTexts::hotkeyName(d->services.hotkeyPreference));
}

// Works everything out anew and can be called at any time after construction; texts are set again
// on each call because the interface language may have changed since.
void MenuBarMenu::refreshState()
{
    const AppUpdateService &updates = d->services.updates;
    d->status->setText(statusLabel());
    d->version->setText(tr("Version %1").arg(updates.currentVersionLabel()));
    d->updater->setText(updates.statusLabel());
    if (d->themeIconsWanted)
        d->updater->setIcon(MenuBarTexts::updaterIcon(updates.status()));

    // Empty when the stored value names no known language; that case is shown as "Match system".
    const std::optional<InterfaceLanguage> current =
        InterfaceLanguage::fromRawValue(d->services.localization.selectedLanguage());
    d->matchSystem->setText(tr("Match system"));
    d->matchSystem->setChecked(!current);
    // An empty optional equals no language, so while the system is matched every language is
    // unticked.
    for (const auto &[language, action] : std::as_const(d->languageActions))
        action->setChecked(current == language);
    // The title carries the choice, so it can be read without opening the submenu: in English,
    // "Interface language: Match system".
    d->languages->setTitle(tr("Interface language") + u": "_s + (current ? current->nativeName() : tr("Match system")));

    d->open->setText(tr("Open Nolvar"));
    d->copy->setText(tr("Copy last transcript"));
    // The text names what a click would do, not the present state: with hands-free on it offers to
    // pause.
    d->toggleAmbient->setText(d->services.modeController.handsFreeIsOn() ? tr("Pause ambient listening")
                                                                         : tr("Start ambient listening"));
    d->restartVoice->setText(tr("Restart voice detection"));
    d->checkUpdates->setText(tr("Check for Updates…"));
    d->settings->setText(tr("Settings…"));
    d->quit->setText(tr("Quit"));

    const IconState state = iconState();
    const QString tooltip = tr("Nolvar — %1").arg(statusLabel());
    // An empty optional differs from every state, so the first refresh and the one after an attach
    // count as a change.
    const bool iconChanged = d->shownIconState != state;
    for (const auto &icon : std::as_const(d->icons)) {
        if (!icon)
            continue;
        // The picture is set only on a change, and never on a fixed icon; the tooltip below is set
        // for both kinds on every refresh.
        if (iconChanged && !d->fixedIcons.contains(icon))
            icon->setIcon(OrbIcon::forState(state));
        icon->setToolTip(tooltip);
    }
    if (iconChanged) {
        // Recorded before the signal, so a slot that causes another refresh does not make it
        // announce the same state twice.
        d->shownIconState = state;
        Q_EMIT iconStateChanged(state);
    }
}

void MenuBarMenu::chooseLanguage(const std::optional<InterfaceLanguage> &language)
{
    LocalizationController &localization = d->services.localization;
    const std::optional<InterfaceLanguage> current = InterfaceLanguage::fromRawValue(localization.selectedLanguage());
    // Two empty values are equal as well, so choosing "Match system" while already matching it
    // ends here.
    if (current == language) {
        // The group unchecks nothing on a repeated choice, but keep the marks honest anyway.
        refreshState();
        return;
    }
    localization.selectLanguage(language ? language->rawValue() : QString());
}

void MenuBarMenu::copyLastTranscript()
{
    if (!d->services.signInGate.allowOrDeny(u"menu_bar_copy_last_transcript"_s))
        return;
    // An unset callback does nothing and says nothing; the notice appears only when the callback
    // ran and found no transcript.
    if (d->services.copyLastTranscript && !d->services.copyLastTranscript())
        Q_EMIT noticeRequested(tr("No transcript yet"),
                               tr("Your dictations land here once you have dictated something."),
                               QSystemTrayIcon::Information);
}

void MenuBarMenu::toggleAmbient()
{
    if (!d->services.signInGate.allowOrDeny(u"menu_bar_toggle_ambient"_s))
        return;
    DictationModeController &modes = d->services.modeController;
    // Read before the toggle, since afterwards the old state is gone. Off before and still off
    // after means the toggle had no effect and calls for the notice; on to off and off to on pass
    // silently.
    const bool wasOn = modes.handsFreeIsOn();
    modes.toggleHandsFree(false);
    // Resuming in the hotkey mode has nothing to listen with.
    if (!wasOn && !modes.handsFreeIsOn()) {
        Q_EMIT noticeRequested(tr("Ambient listening is off"),
                               tr("Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake "
                                  "word or Always on under Settings, Activation."),
                               QSystemTrayIcon::Information);
    }
}

void MenuBarMenu::checkForUpdates()
{
    // Set before the check starts: a status change signalled during checkNow() can then be
    // answered at once, and the call below finds the flag cleared and stays silent.
    d->updateCheckAsked = true;
    d->services.updates.checkNow();
    // A check that could not start has its answer already.
    answerUpdateCheck();
}

void MenuBarMenu::answerUpdateCheck()
{
    const AppUpdateService &updates = d->services.updates;
    // Status changes nobody asked about, such as those of a background check, stop here, as does a
    // requested check still under way; that one keeps its flag for the next change.
    if (!d->updateCheckAsked || updates.status().is(AppUpdateStatus::Kind::checking))
        return;
    // Cleared before the notice goes out, so one request gets one answer even if a slot brings
    // about another status change.
    d->updateCheckAsked = false;
    const bool failed = updates.status().is(AppUpdateStatus::Kind::failed);
    Q_EMIT noticeRequested(updates.statusLabel(), updates.detailLabel(),
                           failed ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information);
}

// The session and keyring answers come from plain callbacks that signal nothing to this menu, so
// the owner has to call this for the status line to follow them.
void MenuBarMenu::sessionChanged()
{
    refreshState();
}

void MenuBarMenu::restartVoiceDetection()
{
    // The returned task is dropped on purpose of not waiting: a QCoro task runs on without its
    // handle, and the menu stays usable meanwhile.
    restartDetached(&d->services.serviceHealth, this,
                    [this] { return d->services.modeController.effectiveMode() == AlwaysListenMode::Keyboard; });
}

void MenuBarMenu::openSettings()
{
    // The window is asked for even when setup is unfinished, and the notice then explains why the
    // settings do not show. An unset setupFinished counts as finished.
    Q_EMIT companionWindowRequested(AppRoute::settings);
    if (d->services.setupFinished && !d->services.setupFinished()) {
        Q_EMIT noticeRequested(tr("Finish setting up first"),
                               tr("The settings open once the setup in the Nolvar window is done."),
                               QSystemTrayIcon::Information);
    }
}
