// Carries out what a matched voice command names: key sequences, the volume, the front window,
// the screen lock and display, applications, the desktop's custom shortcuts, websites and web
// searches.
#pragma once

#include "Networking/VoiceCommandCandidates.h"
#include "VoiceCommands/VoiceCommandActions.h"
#include "VoiceCommands/VoiceCommandExecutionError.h"
#include "VoiceCommands/VoiceKeyStep.h"

#include <QCoro/QCoroTask>

#include <QObject>

#include <functional>
#include <optional>

class ApplicationDirectory;
class ShortcutDirectory;
class AudioHardware;
class Clock;
class DesktopShell;
class EventLog;
class CommandKeyPresses;
class SessionControl;
class SettingsStore;
class WindowControl;

class VoiceCommandExecutor final : public QObject
{
    Q_OBJECT

public:
    using ExecutionError = VoiceCommandExecutionError;
    // None when the action was carried out.
    using Result = std::optional<ExecutionError>;

    struct Desktop {
        CommandKeyPresses &keys;
        WindowControl &windows;
        AudioHardware &audio;
        SessionControl &session;
        DesktopShell &shell;
        ApplicationDirectory &applications;
        ShortcutDirectory &shortcuts;
    };
    // Volume steps: sixteen from silence to full.
    static constexpr int volumeSteps = 16;

    // `accessibilityGranted` is asked afresh before every synthetic key and window action.
    VoiceCommandExecutor(Desktop desktop, std::function<bool()> accessibilityGranted, SettingsStore &settings,
                         Clock &clock, EventLog &eventLog, QObject *parent = nullptr);

    // Presses the steps in order, pausing after each for its delay; the first failure ends it.
    QCoro::Task<Result> execute(QList<VoiceKeyStep> sequence);
    QCoro::Task<Result> execute(VolumeAction action);
    QCoro::Task<Result> execute(WindowAction action);
    QCoro::Task<Result> execute(SystemAction action);

    [[nodiscard]] QList<VoiceCommandInstalledAppCandidate> installedApplicationCandidates(qsizetype limit);
    // The desktop's custom keyboard shortcuts, by name.
    [[nodiscard]] QList<VoiceCommandShortcutCandidate> shortcutCandidates(qsizetype limit);
    [[nodiscard]] bool canOpenApplication(const QString &name);
    [[nodiscard]] bool canRunShortcut(const QString &name);
    QCoro::Task<Result> openOrActivateApplication(QString name);
    QCoro::Task<Result> runShortcut(QString name);
    Result openWebsite(const QString &text);
    Result openWebSearch(const QString &query);

private:
    [[nodiscard]] Result post(const VoiceKeyStep &step);
    [[nodiscard]] Result focusedWindow(quint64 &window);
    [[nodiscard]] Result changeVolume(VolumeAction action);
    [[nodiscard]] Result placeWindow(WindowAction action);
    [[nodiscard]] Result openAddress(const QUrl &url, const QString &shownAs);

    Desktop m_desktop;
    std::function<bool()> m_accessibilityGranted;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
};
