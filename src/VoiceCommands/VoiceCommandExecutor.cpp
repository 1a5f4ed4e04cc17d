/*
 * Carries out an action that has already been chosen by calling the desktop interfaces, and
 * reports the outcome as an optional error in which an empty value means success. Key sequences,
 * brightness keys and the window actions that go through focusedWindow() need the accessibility
 * permission; the volume, the screen lock, display sleep, applications, shortcuts and web pages do
 * not ask for it here. The interfaces answer with booleans, empty optionals or a status, which are
 * mapped to one error type so that callers check a single thing. Work that needs no waiting sits
 * in plain helpers, and the coroutine overloads wrap them.
 */
#include "VoiceCommands/VoiceCommandExecutor.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioHardware.h"
#include "Platform/Desktop/DesktopShell.h"
#include "Platform/Session/SessionControl.h"
#include "Platform/Windows/WindowControl.h"
#include "TextDelivery/CommandKeyPresses.h"
#include "VoiceCommands/ApplicationDirectory.h"
#include "VoiceCommands/VoiceCommandSettings.h"
#include "VoiceCommands/WebTargets.h"
#include "VoiceCommands/WindowPlacement.h"
#include "VoiceCommands/ShortcutDirectory.h"

#include <QUuid>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
using Error = VoiceCommandExecutionError;
using Result = VoiceCommandExecutor::Result;

// The keys a window manager without a close request falls back to: Ctrl+W, as the command key
// is Control here.
VoiceKeyStep closeStep()
{
    return {QUuid::createUuid(), 13, KeyFlag::command, u"Ctrl+W"_s, 70};
}
}

// Desktop holds references, so copying it copies no service: everything it names, and the
// settings, clock and event log, must outlive this object and its running coroutines.
VoiceCommandExecutor::VoiceCommandExecutor(Desktop desktop, std::function<bool()> accessibilityGranted,
                                           SettingsStore &settings, Clock &clock, EventLog &eventLog, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
    , m_accessibilityGranted(std::move(accessibilityGranted))
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

// Asks for the permission itself, even though the sequence has asked before, because it can be
// withdrawn while a sequence pauses between two steps.
Result VoiceCommandExecutor::post(const VoiceKeyStep &step)
{
    if (!m_accessibilityGranted())
        return Error::failure(Error::Kind::accessibilityNotGranted);
    // Down and up at once: the step's flags are held for the key alone.
    if (!m_desktop.keys.press(step.keyCode, step.flags()))
        return Error::failure(Error::Kind::eventCreationFailed);
    return std::nullopt;
}

QCoro::Task<Result> VoiceCommandExecutor::execute(QList<VoiceKeyStep> sequence)
{
    // Asked before the loop so that an empty sequence also fails without the permission instead of
    // reporting success.
    if (!m_accessibilityGranted()) {
        const Result error = Error::failure(Error::Kind::accessibilityNotGranted);
        co_return error;
    }
    // The list is taken by value and lives in the coroutine frame, so the step reference stays
    // valid across the pauses. Steps already pressed are not undone when a later one fails.
    for (const VoiceKeyStep &step : sequence) {
        const Result posted = post(step);
        if (posted)
            co_return posted;
        // The last step's delay is waited for too, so the task finishes only after it. A delay of
        // zero or less goes on without suspending.
        if (step.delayAfterMs > 0)
            co_await sleepFor(m_clock, step.delayAfterMs, this);
    }
    co_return std::nullopt;
}

// Works on the default output device, looked up on each call, so a change of device between two
// commands is followed. A missing device, an unreadable state and a refused change all give
// volumeUnavailable.
Result VoiceCommandExecutor::changeVolume(VolumeAction action)
{
    AudioHardware &audio = m_desktop.audio;
    const auto output = audio.defaultOutputDevice();
    if (!output)
        return Error::failure(Error::Kind::volumeUnavailable);
    AudioStatus status = AudioStatus::success();
    if (action == VolumeAction::mute) {
        // Mute is a toggle, so the current state must be known: an unreadable state ends in an
        // error rather than a guess.
        const auto muted = audio.isMuted(*output, AudioScope::output);
        if (!muted)
            return Error::failure(Error::Kind::volumeUnavailable);
        status = audio.setMuted(*output, AudioScope::output, !*muted);
    } else if (action == VolumeAction::max) {
        status = audio.setVolumeScalar(*output, AudioScope::output, 1.0f);
    } else {
        const auto volume = audio.volumeScalar(*output, AudioScope::output, 0);
        if (!volume)
            return Error::failure(Error::Kind::volumeUnavailable);
        // Steps land on sixteenths, as the volume keys do: a volume between two steps moves to
        // the next one in the asked direction.
        constexpr double slack = 1e-3;
        // With sixteen steps, a volume of 0.53 is 8.48 steps: up gives 9 (0.5625) and down gives 8
        // (0.5). The slack absorbs float noise around a step: 7.9995 counts as 8, so up goes to 9,
        // where a bare floor would give 8 and hardly change the volume.
        const double steps = double(*volume) * volumeSteps;
        const double next = action == VolumeAction::up ? std::floor(steps + slack) + 1 : std::ceil(steps - slack) - 1;
        // The clamp keeps both ends in range: up from full volume asks for step 17 and stays at
        // 16, down from silence asks for -1 and stays at 0.
        status = audio.setVolumeScalar(*output, AudioScope::output,
                                       float(std::clamp(next, 0.0, double(volumeSteps)) / volumeSteps));
    }
    // The returned error carries no detail, so the status text is kept in the event log.
    if (!status.ok()) {
        m_eventLog.log(EventKind::error, u"Volume change refused"_s, {},
                       {{u"step"_s, u"voice_command.volume"_s}, {u"error"_s, status.text}});
        return Error::failure(Error::Kind::volumeUnavailable);
    }
    return std::nullopt;
}

QCoro::Task<Result> VoiceCommandExecutor::execute(VolumeAction action)
{
    const Result result = changeVolume(action);
    co_return result;
}

// Writes the window only on success; on an error the caller's variable keeps its value and must
// not be used. The permission is checked first, so its absence is reported even when no window is
// active.
Result VoiceCommandExecutor::focusedWindow(quint64 &window)
{
    if (!m_accessibilityGranted())
        return Error::failure(Error::Kind::accessibilityNotGranted);
    const auto active = m_desktop.windows.activeWindow();
    if (!active)
        return Error::failure(Error::Kind::windowUnavailable);
    window = *active;
    return std::nullopt;
}

Result VoiceCommandExecutor::placeWindow(WindowAction action)
{
    quint64 window = 0;
    if (Result error = focusedWindow(window))
        return error;
    // The target is computed from the visible area that belongs to the window's present frame
    // among the screens, so the frame has to be read before the window is placed.
    const QRectF visible = WindowPlacement::visibleFrame(m_desktop.windows.frame(window), m_desktop.windows.screens());
    const auto placed = WindowPlacement::frame(action, visible);
    if (!placed)
        return Error::failure(Error::Kind::windowUnavailable);
    // Window positions are whole pixels: a half pixel goes to the nearer side.
    const QRect outer(qRound(placed->x()), qRound(placed->y()), qRound(placed->width()), qRound(placed->height()));
    if (!m_desktop.windows.place(window, outer))
        return Error::failure(Error::Kind::windowUnavailable);
    return std::nullopt;
}

QCoro::Task<Result> VoiceCommandExecutor::execute(WindowAction action)
{
    WindowControl &windows = m_desktop.windows;
    quint64 window = 0;
    switch (action) {
    case WindowAction::leftHalf:
    case WindowAction::rightHalf:
    case WindowAction::maximize:
    case WindowAction::center: {
        const Result placed = placeWindow(action);
        co_return placed;
    }
    case WindowAction::minimize: {
        Result error = focusedWindow(window);
        // The window is touched only when focusedWindow() gave no error; otherwise its error is
        // returned unchanged.
        if (!error && !windows.minimize(window))
            error = Error::failure(Error::Kind::windowUnavailable);
        co_return error;
    }
    case WindowAction::close: {
        const Result error = focusedWindow(window);
        // Covers two endings: an error from focusedWindow(), or an accepted close request, in
        // which case the error is empty and means success. Only a refused request goes on to the
        // key press.
        if (error || windows.close(window))
            co_return error;
        const QList<VoiceKeyStep> keys{closeStep()};
        const Result pressed = co_await execute(keys);
        co_return pressed;
    }
    case WindowAction::hideApp:
        // Nothing in front is nothing to hide.
        if (const auto active = windows.activeWindow())
            windows.hideApplication(*active);
        // Success is reported whether or not a window was active.
        co_return std::nullopt;
    case WindowAction::toggleFullScreen: {
        Result error = focusedWindow(window);
        if (!error && !windows.toggleFullScreen(window))
            error = Error::failure(Error::Kind::windowUnavailable);
        co_return error;
    }
    }
    // Reached only by a value outside the cases above, which counts as carried out.
    co_return std::nullopt;
}

QCoro::Task<Result> VoiceCommandExecutor::execute(SystemAction action)
{
    switch (action) {
    case SystemAction::lockScreen: {
        // Locking and display sleep are awaited, so the result reflects what the session answered,
        // not merely that the request was sent.
        const bool locked = co_await m_desktop.session.lockScreen();
        const Result result = locked ? Result{} : Error::failure(Error::Kind::lockFailed);
        co_return result;
    }
    case SystemAction::displaySleep: {
        const bool asleep = co_await m_desktop.session.sleepDisplay();
        const Result result = asleep ? Result{} : Error::failure(Error::Kind::displaySleepFailed);
        co_return result;
    }
    case SystemAction::brightnessUp:
    case SystemAction::brightnessDown: {
        Result result;
        // Brightness is changed by a synthetic system key, hence the permission check that the
        // other system actions do without.
        if (!m_accessibilityGranted())
            result = Error::failure(Error::Kind::accessibilityNotGranted);
        else if (!m_desktop.keys.pressSystemKey(action == SystemAction::brightnessUp ? SystemKey::brightnessUp
                                                                                     : SystemKey::brightnessDown))
            result = Error::failure(Error::Kind::eventCreationFailed);
        co_return result;
    }
    }
    co_return std::nullopt;
}

QList<VoiceCommandInstalledAppCandidate> VoiceCommandExecutor::installedApplicationCandidates(qsizetype limit)
{
    return m_desktop.applications.installedApplicationCandidates(limit);
}

QList<VoiceCommandShortcutCandidate> VoiceCommandExecutor::shortcutCandidates(qsizetype limit)
{
    return m_desktop.shortcuts.shortcutCandidates(limit);
}

bool VoiceCommandExecutor::canOpenApplication(const QString &name)
{
    return m_desktop.applications.canOpenApplication(name);
}

bool VoiceCommandExecutor::canRunShortcut(const QString &name)
{
    return m_desktop.shortcuts.canRunShortcut(name);
}

// The name is taken by value so that it lives in the coroutine frame for as long as the
// directory's task is awaited.
QCoro::Task<Result> VoiceCommandExecutor::openOrActivateApplication(QString name)
{
    const Result result = co_await m_desktop.applications.openOrActivateApplication(name);
    co_return result;
}

QCoro::Task<Result> VoiceCommandExecutor::runShortcut(QString name)
{
    const Result result = co_await m_desktop.shortcuts.runShortcut(name);
    co_return result;
}

// Last step of both web openers. The error names the text the user gave, not the built address, so
// the message shows something they recognise.
Result VoiceCommandExecutor::openAddress(const QUrl &url, const QString &shownAs)
{
    if (!m_desktop.shell.openUrl(url))
        return Error::failure(Error::Kind::invalidURL, shownAs);
    return std::nullopt;
}

Result VoiceCommandExecutor::openWebsite(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Blank input is reported with the original text, as the trimmed one would be empty; later
    // failures use the trimmed text.
    if (trimmed.isEmpty())
        return Error::failure(Error::Kind::invalidURL, text);
    const auto url = WebTargets::websiteURL(trimmed);
    if (!url)
        return Error::failure(Error::Kind::invalidURL, trimmed);
    return openAddress(*url, trimmed);
}

Result VoiceCommandExecutor::openWebSearch(const QString &query)
{
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return Error::failure(Error::Kind::missingWebQuery);
    // Read at each search, so a changed template applies to the next one. An empty setting falls
    // back to the built-in template.
    QString urlTemplate = m_settings.get(VoiceCommandSettings::webSearchURLTemplate);
    if (urlTemplate.isEmpty())
        urlTemplate = QString::fromLatin1(WebTargets::defaultSearchTemplate);
    const auto url = WebTargets::searchURL(trimmed, urlTemplate);
    if (!url)
        return Error::failure(Error::Kind::invalidURL, trimmed);
    return openAddress(*url, trimmed);
}
