/*
 * Turns a delivery's outcome into what the app state shows, and decides how long it stays. show
 * publishes tone and language, the delivery status and then the result phase, with the owner
 * stopping its processing watchdog before the result appears. An outcome whose host was not in
 * front is shown first, whatever its ending; one that did not end as delivered goes no further. A
 * delivered result is then dismissed, left standing or handed to the owner to fade.
 */
#include "Voice/Roads/Pipeline/DeliveredResultDisplay.h"

#include "AppState/AppState.h"
#include "Core/AppIdentity.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Roads/Delivery/DictationDeliveryService.h"
#include "Voice/Shared/PipelineSettings.h"

using namespace Qt::StringLiterals;

namespace
{
void publishToneAndLanguage(AppState &appState, const FinalizedDictation &dictation)
{
    // An empty tone or language is published as no value, so what an earlier dictation left there
    // is cleared.
    appState.setLastPolishToneKey(dictation.tone.isEmpty() ? std::nullopt : std::optional(dictation.tone));
    const bool hasLanguage = dictation.language && !dictation.language->isEmpty();
    appState.setLastDetectedLanguage(hasLanguage ? dictation.language : std::nullopt);
}

AppState::DeliveryStatus deliveryStatus(const FinalizedDictation &dictation, const DeliveryOutcome &outcome)
{
    if (outcome.pasted)
        return AppState::DeliveryStatus::pastedIntoField;
    // A dictation into our own window (the home page's try) is put on the clipboard by design:
    // nothing failed to paste.
    const bool ownWindow = dictation.host == QLatin1String(AppIdentity::bundleIdentifier);
    // Reached when nothing was pasted. A try-it or a dictation into our own window reads as kept
    // in the app; any other host gets the clipboard status.
    return dictation.isSandboxedTryIt || ownWindow ? AppState::DeliveryStatus::keptInApp
                                                   : AppState::DeliveryStatus::clipboardOnly;
}

void showResult(AppState &appState, const FinalizedDictation &dictation)
{
    appState.setDictationPhase(DictationPhase::result(dictation.transcript, dictation.polished));
}
}

bool DeliveredResultDisplay::isPractice(const FinalizedDictation &dictation, const SettingsStore &settings)
{
    // Both conditions are needed: a try-it during onboarding still publishes its tone and
    // language.
    return dictation.isSandboxedTryIt && settings.get(PipelineSettings::onboardingCompleted);
}

void DeliveredResultDisplay::show(const FinalizedDictation &dictation, const DeliveryOutcome &outcome, bool practice,
                                  DeliveredResultOwner &owner, AppState &appState, EventLog &eventLog)
{
    // The host never came to the front: the text is on the clipboard and its result shows, however
    // delivery ended.
    if (outcome.hostNotInFront) {
        // Practice is not consulted on this branch: tone and language are published for any
        // skipped paste.
        publishToneAndLanguage(appState, dictation);
        appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        owner.cancelProcessingWatchdog();
        owner.publishOnboardingSandboxResult(dictation.transcript, dictation.polished);
        showResult(appState, dictation);
    }
    // Any other ending stops here. For a skipped paste the result shown above then stands, with no
    // fade scheduled.
    if (outcome.ending != DeliveryOutcome::Ending::delivered)
        return;
    owner.cancelProcessingWatchdog();
    if (!practice)
        publishToneAndLanguage(appState, dictation);
    owner.publishOnboardingSandboxResult(dictation.transcript, dictation.polished);
    // When the branch above ran too, this replaces the clipboard status it set, so the final
    // status follows the general rule.
    appState.setLastDeliveryStatus(deliveryStatus(dictation, outcome));
    showResult(appState, dictation);

    // A key that was asked for but not sent does not dismiss: the result stays visible and takes
    // the fade below.
    if (outcome.postAction != PostAction::none && outcome.postActionSent) {
        eventLog.log(EventKind::perfStep, u"Post-action fired → dismiss Dynamic Island answer pill"_s, dictation.host,
                     {{u"step"_s, u"island_post_action_dismiss"_s},
                      {u"post_action"_s, postActionRawValue(outcome.postAction)},
                      {u"host"_s, dictation.host}});
        // The panel is reset after the result phase was set, and the return keeps a fade from
        // being scheduled for a panel already dismissed.
        appState.resetDictationPanel();
        return;
    }
    // Text pasted into the field with no key after it stays on show until something else moves on.
    const bool pastedOnly = appState.lastDeliveryStatus() == AppState::DeliveryStatus::pastedIntoField
                            && outcome.postAction == PostAction::none;
    // A clipboard result fades, and so does a pasted one whose key was not sent. An active
    // onboarding retone holds back the fade in every case.
    if (!pastedOnly && !appState.onboardingRetoneActive())
        owner.scheduleFadeToIdle(DictationDeliveryService::fadeDelayMs);
}
