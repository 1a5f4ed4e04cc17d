/*
 * Carries out what the user taps on the island. wireStoreCallbacks() hangs a handler on each of
 * the store's callbacks, and the handlers pass the work to the answer actions, the application
 * state, the mode services or the injected effects. Most effects are optional and tested before
 * use, but deliver and copy are called without a test and have to be set. Pastes and service
 * restarts are coroutines that can outlive this object, so they hold it through a QPointer and
 * test that again after each wait.
 */
#include "DynamicIsland/Actions/IslandActions.h"

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "DynamicIsland/IslandStore.h"
#include "DynamicIsland/IslandText.h"
#include "Health/GlobalListenMode.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// A text the island puts back into the host: no key after it, and nothing once the island's
// actions are gone.
TextDeliveryRequest pasteRequest(const QPointer<IslandActions> &self, const QString &text, const QString &host,
                                 NolvarClipboardService::Source source)
{
    TextDeliveryRequest request;
    request.text = text;
    request.host = host;
    request.source = source;
    request.postAction = PostAction::none;
    // The step does not matter here: the delivery is to stop as soon as the actions no longer
    // exist. The callers then see stoppedAfter in the outcome and report nothing.
    request.stopAfter = [self](DeliveryStep) { return self.isNull(); };
    return request;
}
}

IslandActions::IslandActions(Peers peers, Effects effects, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_peers(peers)
    , m_effects(std::move(effects))
    , m_clock(clock)
    , m_log(log)
{
}

QString IslandActions::couldNotPasteText()
{
    // The macro only marks the text for translators, under the context "IslandStore", and yields
    // the plain literal. islandText() receives it anew on each call, so the result is not fixed at
    // start-up.
    return islandText(QT_TRANSLATE_NOOP("IslandStore", "Couldn’t paste — press Ctrl+Alt+V to insert it"));
}

void IslandActions::reportPaste(EventLog &log, AppState &appState, const QString &message, const QString &step,
                                const QString &text, const QString &host, const TextDeliveryOutcome &outcome)
{
    // The outcome's own fields come first and the three below are laid over them, replacing any of
    // the same name.
    QVariantMap record = outcome.recordPayload();
    record.insert({{u"step"_s, step}, {u"host"_s, host}, {u"char_count"_s, qint64(text.size())}});
    log.log(EventKind::paste, message, host, record);
    // Every outcome is logged, but only a failed paste changes the phase. After a successful one
    // the panel stays as the caller left it.
    if (!outcome.pasted())
        appState.setDictationPhase(DictationPhase::error(couldNotPasteText()));
}

void IslandActions::wireStoreCallbacks()
{
    // A second call changes nothing, so callbacks replaced after the first wiring are not
    // overwritten.
    if (m_wired)
        return;
    m_wired = true;
    IslandStore &store = m_peers.store;
    const QPointer<IslandActions> self(this);
    // Each callback does nothing once the actions are gone.
    const auto run = [self](auto action) {
        // The inner lambda takes any arguments, so one wrapper fits callbacks with none, one or
        // two of them. The action gets the live object as its first parameter and therefore needs
        // no capture of this.
        return [self, action](auto &&...arguments) {
            if (self)
                action(*self, std::forward<decltype(arguments)>(arguments)...);
        };
    };
    store.onSpeakRequested = run([](IslandActions &actions) {
        if (actions.m_effects.startDictation)
            actions.m_effects.startDictation(u"island.speak"_s);
    });
    store.onModeRequested = run([](IslandActions &actions, const QString &id) { actions.handleModePillTap(id); });
    store.onPasteLastRequested = run([](IslandActions &actions) { actions.handlePasteLastTap(); });
    store.onAnswerActionRequested = run([](IslandActions &actions, const AnswerAction &action) {
        actions.answerAction(action);
    });
    store.onApplyPolishEditing = run([](IslandActions &actions, const PolishEditDraft &draft) {
        actions.m_peers.answers.applyPolishEditingDraft(draft);
    });
    store.onAnswerToneRetone = run([](IslandActions &actions, const QString &tone) {
        actions.m_peers.answers.retoneCurrentAnswer(tone, PolishStyleSource::Tone, false);
    });
    store.onAnswerStyleRetone = run([](IslandActions &actions, PolishStyleSource source) {
        actions.m_peers.answers.retoneCurrentAnswer(source);
    });
    store.onAnswerRevertToRaw = run([](IslandActions &actions) { actions.m_peers.answers.revertCurrentAnswerToRaw(); });
    store.onAnswerStepBack = run([](IslandActions &actions, const PolishStep &step) {
        actions.m_peers.answers.applyHistoryStep(step);
    });
    // The step arrives as the argument, so one handler serves both directions. This copies the
    // callback, so onAnswerStepBack has to be set first.
    store.onAnswerStepForward = store.onAnswerStepBack;
    store.onAnswerLanguagePickerRequested = run([](IslandActions &actions) { actions.presentLanguagePickerMenu(); });
    store.onPasteFailedCopyRequested = run([](IslandActions &actions) { actions.handlePasteFailedCopy(); });
    store.onPasteFailedRetryRequested = run([](IslandActions &actions) { actions.handlePasteFailedRetry(); });
    store.onCancelDictationRequested = run([](IslandActions &actions) { actions.cancelDictation(); });
    store.onCommitDictationRequested = run([](IslandActions &actions) {
        if (actions.m_effects.commitDictation)
            actions.m_effects.commitDictation();
    });
    store.onAbortProcessingRequested = store.onCancelDictationRequested;
    store.onDismissResultRequested = run([](IslandActions &actions) { actions.dismissResult(); });
    store.onRetryDictationRequested = run([](IslandActions &actions) {
        // The old result goes before the new dictation starts. In the other order the reset inside
        // dismissResult() would hit the dictation just begun.
        actions.dismissResult();
        if (actions.m_effects.startDictation)
            actions.m_effects.startDictation(u"island.retry"_s);
    });
    store.onManualClassifierRestartRequested = run([](IslandActions &actions) {
        if (actions.m_effects.restartClassifier)
            actions.m_effects.restartClassifier();
    });
    store.onMicRestartRequested = run([](IslandActions &actions) { actions.restartMic(); });
    // Written without run(), whose wrapper returns nothing: this callback has to answer whether
    // the settings opened. Once the actions are gone the answer is false.
    store.onMicSettingsRequested = [self] { return self && self->openSoundSettings(); };
    store.onRecoverDropRequested = run([](IslandActions &actions, const QString &path, const QString &host) {
        if (actions.m_effects.resendDrop)
            actions.m_effects.resendDrop(QUrl::fromLocalFile(path), host);
    });
    // Out of the tap: a fix may open a prompt or restart a service.
    store.onReadinessFixRequested = run([](IslandActions &actions, const FixAction &action) {
        // The actions object is the context of the queued call, so Qt drops the call if the object
        // is destroyed first and the captured reference is not used. The fix is captured by value
        // because the callback's argument need not live until the call runs.
        QMetaObject::invokeMethod(
            &actions, [&actions, action] { actions.handleReadinessFix(action); }, Qt::QueuedConnection);
    });
}

// Maps an answer chip's id to its action. "retry" starts a dictation without calling
// dismissResult(), unlike the store's own retry callback, and "next" only resets the panel. An id
// that matches nothing is logged and otherwise ignored.
void IslandActions::answerAction(const AnswerAction &action)
{
    IslandAnswerActions &answers = m_peers.answers;
    if (action.id == u"insert")
        answers.insertCurrentAnswer();
    else if (action.id == u"copy")
        answers.copyCurrentAnswerToClipboard();
    else if (action.id == u"retry") {
        if (m_effects.startDictation)
            m_effects.startDictation(u"island.retry"_s);
    } else if (action.id == u"next")
        m_peers.appState.resetDictationPanel();
    else if (action.id == u"adjust")
        answers.beginPolishEditingFromAnswer();
    else
        m_log.log(EventKind::gateDrop, u"Unhandled island answer action: "_s + action.id, {},
                  {{u"chip_id"_s, action.id}});
}

void IslandActions::cancelDictation()
{
    if (m_effects.cancelDictation)
        m_effects.cancelDictation();
    // Runs whether or not the cancel effect is set, so a capture held by the continuous
    // coordinator is cancelled along with a dictation started through the effects. The
    // abort-processing callback takes this same route.
    m_peers.continuous.cancelCurrentCapture();
}

void IslandActions::dismissResult()
{
    // Running work ends first, the rewrites and then the streaming polish, and only then are the
    // pipeline display and the panel cleared. Otherwise work still under way could write into a
    // panel already emptied.
    m_peers.answers.cancelRewrites();
    m_peers.store.endStreamingPolish();
    m_peers.store.clearPipelineUI(false);
    m_peers.appState.resetDictationPanel();
}

bool IslandActions::openSoundSettings()
{
    // False means either that no effect is set or that the effect could not open anything; the log
    // and the caller see no difference.
    const bool opened = m_effects.openSoundSettings && m_effects.openSoundSettings();
    m_log.log(opened ? EventKind::perfStep : EventKind::gateDrop,
              opened ? u"Mic advisory: sound settings opened"_s : u"Mic advisory: no sound settings installed"_s, {},
              {{u"step"_s, u"island_mic_advisory_open_settings"_s}, {u"opened"_s, opened}});
    return opened;
}

void IslandActions::restartMic()
{
    // Hands-free is resumed only if it is off, but the classifier is restarted in both cases.
    if (!m_peers.modes.handsFreeIsOn() && m_effects.resumeHandsFree)
        m_effects.resumeHandsFree();
    if (m_effects.restartClassifier)
        m_effects.restartClassifier();
}

void IslandActions::showRefusal(const QString &message)
{
    const DictationPhase shown = DictationPhase::error(message);
    m_peers.appState.setDictationPhase(shown);
    // The refusal fades unless something else has been shown meanwhile.
    m_clock.schedule(refusalHoldMs, this, [this, shown] {
        // Compares the whole phase, message included: a different error shown during the hold is
        // left standing.
        if (m_peers.appState.dictationPhase() == shown)
            m_peers.appState.resetDictationPanel();
    });
}

// ---- Mode pills

void IslandActions::handleModePillTap(const QString &optionID)
{
    // The onboarding gets the first say, with the application in front right now. If it takes the
    // tap, no application's settings are touched.
    if (m_peers.listenModes.requestOnboardingModeSelection(optionID, m_peers.focusedApp.liveFrontmost()))
        return;
    const QString host = m_peers.focusedApp.snapshot();
    // The choice is stored per application, so without one there is nothing to store it under.
    if (host.isEmpty())
        return;
    PerAppSettings settings = m_peers.perApp.settings(host);
    const QString previous = settings.alwaysListenModeOverride;
    const AlwaysListenMode effective = m_peers.listenModes.resolve(host);
    const AlwaysListenMode global = GlobalListenMode::current(m_peers.settings);

    QString override;
    std::optional<AlwaysListenMode> chosen;
    // An empty override means "follow the global mode". Tapping the pill of the mode that is
    // global at the moment also leaves it empty, so the application will follow a later change of
    // the global mode. Only a different mode is stored by name. An id that is no known mode ends
    // the tap with nothing changed.
    if (optionID != u"global") {
        const std::optional<AlwaysListenMode> mode = alwaysListenModeFromStored(optionID);
        if (!mode)
            return;
        if (*mode != global) {
            override = rawValue(*mode);
            chosen = mode;
        }
    }
    const AlwaysListenMode target = chosen.value_or(global);

    // Compares what is stored, not what is in effect. An application without an override whose
    // "global" pill is tapped has empty on both sides, and a null QString equals an empty one, so
    // nothing is saved.
    if (override == previous) {
        m_peers.store.recomputeModeOptions();
        m_log.log(EventKind::perfStep, u"Island mode pill noop: %1 for %2"_s.arg(optionID, host), host,
                  {{u"step"_s, u"island_mode_pill_noop"_s}, {u"option_id"_s, optionID}, {u"bundle_id"_s, host}});
        return;
    }
    // The stored value changes but the mode in effect does not. Say the override is X, the global
    // mode has since become X as well, and "global" is tapped: the override goes from X to empty
    // while target and effective are both X. The choice is saved, and both the preflight and the
    // re-evaluation are skipped.
    if (target == effective) {
        settings.alwaysListenModeOverride = override;
        m_peers.perApp.save(settings);
        m_peers.store.recomputeModeOptions();
        m_log.log(EventKind::perfStep, u"Island mode pill saved without reroute: %1 for %2"_s.arg(optionID, host), host,
                  {{u"step"_s, u"island_mode_pill_saved_effective_noop"_s},
                   {u"option_id"_s, optionID},
                   {u"bundle_id"_s, host},
                   {u"previous_effective_mode"_s, rawValue(effective)},
                   {u"target_effective_mode"_s, rawValue(effective)}});
        return;
    }
    // Following the global mode again is always allowed: only a chosen mode is checked.
    if (chosen && m_effects.preflightModeSwitch) {
        // A refusal comes before anything is saved, so the old override stays in place. The user
        // is asked for a missing permission, if there is one, and sees the reason on the island.
        if (const std::optional<QString> refusal = m_effects.preflightModeSwitch(*chosen)) {
            m_log.log(EventKind::gateDrop, u"Island mode pill blocked by preflight: "_s + *refusal, host,
                      {{u"step"_s, u"island_mode_pill_blocked_preflight"_s},
                       {u"option_id"_s, optionID},
                       {u"bundle_id"_s, host},
                       {u"reason"_s, *refusal}});
            requestFirstMissingPermissionIfAny(*chosen);
            showRefusal(*refusal);
            // Nothing was stored, so this brings the pills back in line with the mode that still
            // holds.
            m_peers.store.recomputeModeOptions();
            return;
        }
    }
    settings.alwaysListenModeOverride = override;
    // Saved before reevaluate(), which is given only a reason and not the mode: it has to find the
    // new override in the stored settings.
    m_peers.perApp.save(settings);
    m_peers.modes.reevaluate(u"island mode pill: "_s + optionID);
    m_peers.store.recomputeModeOptions();
    m_log.log(EventKind::perfStep, u"Island mode pill tapped: %1 for %2"_s.arg(optionID, host), host,
              {{u"step"_s, u"island_mode_pill_tap"_s}, {u"option_id"_s, optionID}, {u"bundle_id"_s, host}});
}

void IslandActions::requestFirstMissingPermissionIfAny(AlwaysListenMode mode)
{
    if (!m_effects.firstMissingPermission || !m_effects.requestPermission)
        return;
    // Asks for one permission at a time. If several are missing, the next comes up at a later
    // attempt.
    if (const std::optional<Permission> missing = m_effects.firstMissingPermission(mode))
        m_effects.requestPermission(*missing);
}

// ---- Paste last

void IslandActions::handlePasteLastTap()
{
    const std::optional<NolvarClipboardService::Item> item = m_peers.clipboard.latest();
    if (!item) {
        m_log.log(EventKind::gateDrop, u"Island paste-last tapped with empty Nolvar clipboard"_s, {},
                  {{u"step"_s, u"island_paste_last_empty"_s}});
        return;
    }
    // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures would live in the temporary lambda object, which is
    // gone by the time the coroutine resumes. The host is read at the tap, so a later change of
    // focus does not redirect the text.
    [](QPointer<IslandActions> self, QString text, QString host) -> QCoro::Task<> {
        // QCoro tasks start running at once, so this line still executes inside the tap and self
        // is alive. That no longer holds after the co_await.
        QCoro::Task<TextDeliveryOutcome> delivering = self->m_effects.deliver(
            pasteRequest(self, text, host, NolvarClipboardService::Source::manualCopy));
        const TextDeliveryOutcome outcome = co_await std::move(delivering);
        // self is tested first, since everything below reaches through it. A delivery that was
        // stopped is neither logged nor shown as an error.
        if (!self || outcome.stoppedAfter)
            co_return;
        if (!outcome.hostInFront) {
            self->m_log.log(EventKind::error, u"Island paste-last: target app not foreground"_s, host,
                            {{u"step"_s, u"island_paste_last_no_foreground"_s}, {u"host"_s, host}});
            // The copy comes before the error, because the message tells the user to insert the
            // text with a shortcut and the text has to be there by then.
            self->m_effects.copy(text, host, NolvarClipboardService::Source::dictation);
            self->m_peers.appState.setDictationPhase(DictationPhase::error(couldNotPasteText()));
            co_return;
        }
        // Covers both endings with the host in front: reportPaste() logs the attempt and shows the
        // error itself if the paste failed.
        reportPaste(self->m_log, self->m_peers.appState, u"Island paste-last delivered"_s,
                    u"island_paste_last_delivered"_s, text, host, outcome);
    }(QPointer<IslandActions>(this), item->text, m_peers.focusedApp.snapshot());
}

// ---- Readiness fixes

void IslandActions::handleReadinessFix(const FixAction &action)
{
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a kind added later.
    switch (action.kind()) {
    case FixAction::Kind::OpenSystemSettings:
        // The fix may carry no permission; then there is nothing to ask for and the tap has no
        // effect.
        if (action.permission() && m_effects.requestPermission)
            m_effects.requestPermission(*action.permission());
        return;
    case FixAction::Kind::RestartService:
        [](QPointer<IslandActions> self, QString service) -> QCoro::Task<> {
            if (self->m_effects.restartService) {
                QCoro::Task<bool> restarting = self->m_effects.restartService(service);
                // The wait is for the restart to finish, not for its result: readiness is worked
                // out anew whether it succeeded or failed, and also when no restart effect is set.
                co_await std::move(restarting);
            }
            if (self)
                self->m_peers.appState.recomputeDictationReadiness();
        }(QPointer<IslandActions>(this), action.value());
        return;
    case FixAction::Kind::ToggleListenMode: {
        // The fix carries the mode as its stored name, the same form a mode pill's id has.
        const std::optional<AlwaysListenMode> mode = alwaysListenModeFromStored(action.value());
        if (!mode) {
            m_log.log(EventKind::error, u"Readiness fix requested unknown listen mode: "_s + action.value(), {},
                      {{u"step"_s, u"readiness_fix_unknown_listen_mode"_s}, {u"raw_value"_s, action.value()}});
            return;
        }
        const ModeSwitchOutcome outcome = m_peers.modes.switchMode(*mode);
        // An outcome that tests false is a refusal and carries its reason. It is handled as in
        // handleModePillTap(): first the missing permission, then the message.
        if (!outcome) {
            requestFirstMissingPermissionIfAny(*mode);
            showRefusal(outcome.refusal());
        }
        // Runs after a switch and after a refusal alike, so the pills match the mode that now
        // holds.
        m_peers.store.recomputeModeOptions();
        return;
    }
    case FixAction::Kind::OpenVoiceEnrollment:
        m_peers.appState.setRoute(AppRoute::settings);
        return;
    case FixAction::Kind::OpenCalibrationWizard:
        m_peers.appState.setPresentEnvironmentWizard(true);
        return;
    case FixAction::Kind::RestartListening:
        if (m_effects.restartListening)
            m_effects.restartListening();
        m_peers.appState.recomputeDictationReadiness();
        return;
    }
}

// ---- Paste failed

void IslandActions::handlePasteFailedCopy()
{
    const DictationPhase phase = m_peers.appState.dictationPhase();
    // The text to recover lives in the result phase itself. Once another phase is shown, or if the
    // polished text is empty, there is nothing to copy.
    if (!phase.is(DictationPhase::Kind::result) || phase.polished().isEmpty())
        return;
    const QString host = m_peers.focusedApp.snapshot();
    m_effects.copy(phase.polished(), host, NolvarClipboardService::Source::dictation);
    m_log.log(EventKind::perfStep, u"Paste-failed recovery: clipboard re-stamped"_s, host,
              {{u"step"_s, u"paste_failed_clipboard_restamp"_s},
               {u"polished_chars"_s, qint64(phase.polished().size())},
               {u"host"_s, host}});
}

void IslandActions::handlePasteFailedRetry()
{
    const DictationPhase phase = m_peers.appState.dictationPhase();
    if (!phase.is(DictationPhase::Kind::result) || phase.polished().isEmpty())
        return;
    const QString host = m_peers.focusedApp.snapshot();
    // With no application to paste into, the retry falls back to putting the text on the
    // clipboard.
    if (host.isEmpty()) {
        handlePasteFailedCopy();
        return;
    }
    // The phase is passed by value, so the coroutine keeps the text and the result to show again,
    // whatever the application state holds by the time the delivery ends.
    [](QPointer<IslandActions> self, DictationPhase phase, QString host) -> QCoro::Task<> {
        QCoro::Task<TextDeliveryOutcome> delivering = self->m_effects.deliver(
            pasteRequest(self, phase.polished(), host, NolvarClipboardService::Source::dictation));
        const TextDeliveryOutcome outcome = co_await std::move(delivering);
        if (!self || outcome.stoppedAfter)
            co_return;
        // Unlike paste-last, this only logs: it neither copies again nor sets an error phase, so
        // the handler leaves the panel unchanged.
        if (!outcome.hostInFront) {
            self->m_log.log(EventKind::error, u"Paste-failed retry: host %1 not foreground"_s.arg(host), host,
                            {{u"step"_s, u"paste_failed_retry_no_foreground"_s}, {u"host"_s, host}});
            co_return;
        }
        const bool delivered = outcome.pasted();
        QVariantMap record = outcome.recordPayload();
        record.insert({{u"step"_s, u"paste_failed_retry_attempt"_s}, {u"host"_s, host}});
        self->m_log.log(EventKind::paste, u"Paste-failed retry delivered="_s + (delivered ? u"true"_s : u"false"_s),
                        host, record);
        // A failed retry leaves status and phase alone, so as long as the result is still shown
        // the user can try again or copy.
        if (!delivered)
            co_return;
        // The status is set before the phase, so whatever reacts to the phase finds the paste
        // already marked as delivered.
        self->m_peers.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        self->m_peers.appState.setDictationPhase(phase);
    }(QPointer<IslandActions>(this), phase, host);
}

// ---- Language menu

void IslandActions::presentLanguagePickerMenu()
{
    if (!m_effects.pickLanguage)
        return;
    // The list of spoken languages is optional: without it the menu is built from an empty list
    // and the current override.
    const QStringList languages = m_effects.spokenLanguages ? m_effects.spokenLanguages() : QStringList();
    const std::optional<IslandLanguageMenu::Pick> pick =
        m_effects.pickLanguage(IslandLanguageMenu::entries(languages, m_peers.appState.currentLanguageOverride()));
    // No pick means no change: the answer and its language stay as they were.
    if (pick)
        m_peers.answers.languagePicked(*pick);
}
