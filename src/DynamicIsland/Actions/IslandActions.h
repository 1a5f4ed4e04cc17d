// Gives every tap of the island its meaning: the store's callbacks are wired here once, to
// dictation through the pipeline, the listening-mode pills, paste last, the readiness fixes, the
// paste-failure recovery, the resend of a dropped utterance, the microphone and classifier
// restarts, and the answer's own actions.
#pragma once

#include "DynamicIsland/Actions/IslandAnswerActions.h"
#include "DynamicIsland/Actions/IslandLanguageMenu.h"
#include "Health/AlwaysListenMode.h"
#include "Health/FixAction.h"
#include "Platform/Permissions/Permission.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/TextDeliveryOutcome.h"
#include "TextDelivery/TextDeliveryRequest.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class AlwaysListenModeResolver;
class AppState;
class Clock;
class ContinuousDictationCoordinator;
class DictationModeController;
class EventLog;
class FocusedAppService;
class IslandStore;
class PerAppSettingsService;
class SettingsStore;

class IslandActions final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 refusalHoldMs = 2'000;

    struct Peers {
        IslandStore &store;
        AppState &appState;
        FocusedAppService &focusedApp;
        PerAppSettingsService &perApp;
        AlwaysListenModeResolver &listenModes;
        DictationModeController &modes;
        ContinuousDictationCoordinator &continuous;
        NolvarClipboardService &clipboard;
        IslandAnswerActions &answers;
        const SettingsStore &settings;
    };
    // The services reached at the moment an action runs.
    struct Effects {
        // A dictation started from the island; a refusal is the pipeline's to report.
        std::function<void(QString activationSource)> startDictation;
        std::function<void()> commitDictation;
        std::function<void()> cancelDictation;
        std::function<void(QUrl audioURL, QString host)> resendDrop;
        std::function<void()> restartClassifier;
        // Brings hands-free listening back when it is off.
        std::function<void()> resumeHandsFree;
        // Why switching the application in front to the mode is refused; none when it may.
        std::function<std::optional<QString>(AlwaysListenMode)> preflightModeSwitch;
        std::function<std::optional<Permission>(AlwaysListenMode)> firstMissingPermission;
        // The prompt while it can still be asked for, else the desktop's settings for it.
        std::function<void(Permission)> requestPermission;
        std::function<QCoro::Task<bool>(QString serviceID)> restartService;
        std::function<void()> restartListening;
        // The host brought to the front and the text pasted into its focused field.
        std::function<QCoro::Task<TextDeliveryOutcome>(TextDeliveryRequest request)> deliver;
        std::function<void(QString text, QString host, NolvarClipboardService::Source source)> copy;
        std::function<QStringList()> spokenLanguages;
        std::function<std::optional<IslandLanguageMenu::Pick>(const QList<IslandLanguageMenu::Entry> &)> pickLanguage;
        // Starts the desktop's sound settings; false when none is installed.
        std::function<bool()> openSoundSettings;
    };

    IslandActions(Peers peers, Effects effects, Clock &clock, EventLog &log, QObject *parent = nullptr);

    // Replaces each of the store's callbacks with its action; once.
    void wireStoreCallbacks();

    void handleModePillTap(const QString &optionID);
    void handlePasteLastTap();
    void handleReadinessFix(const FixAction &action);
    void handlePasteFailedCopy();
    void handlePasteFailedRetry();
    void requestFirstMissingPermissionIfAny(AlwaysListenMode mode);
    void presentLanguagePickerMenu();

    // The text shown when a paste did not reach its field.
    [[nodiscard]] static QString couldNotPasteText();
    // Journals a paste the island asked for, under `step`, and says on the island when it did not
    // land.
    static void reportPaste(EventLog &log, AppState &appState, const QString &message, const QString &step,
                            const QString &text, const QString &host, const TextDeliveryOutcome &outcome);

private:
    void answerAction(const AnswerAction &action);
    void cancelDictation();
    void dismissResult();
    void restartMic();
    bool openSoundSettings();
    void showRefusal(const QString &message);

    Peers m_peers;
    Effects m_effects;
    Clock &m_clock;
    EventLog &m_log;
    bool m_wired = false;
};
