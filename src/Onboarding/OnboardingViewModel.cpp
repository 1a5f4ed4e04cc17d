/*
 * Walks one user through the onboarding and carries out what each step change brings with it. Both
 * ways of making the model lead to start(), which either begins a new run or, when the stored
 * setting says the onboarding is finished, opens Sign Up alone. Moves by advance(), back() and
 * jumpTo() end in setCurrentStep(), where the keyboard rule runs, the step is reported and the
 * views are told, in that order. Settings, modes, analytics and the event log are reached only
 * with services present and outside a preview. Choices made on the way are kept in members, and
 * complete() reads them for its closing event.
 */
#include "Onboarding/OnboardingViewModel.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "Core/OnboardingSettings.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/ServiceSlot.h"
#include "Health/GlobalListenMode.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingSteps.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Analytics/FunnelMetric.h"
#include "Voice/Shared/DictationModeController.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The step up to which the keyboard is held: every step before the Mode step.
constexpr int lastStepBeforeModeChoice = int(OnboardingStep::learn);
}

OnboardingViewModel::OnboardingViewModel(QObject *parent)
    : QObject(parent)
{
}

OnboardingViewModel::OnboardingViewModel(OnboardingEnvironment &environment, bool isPreview, QObject *parent)
    : QObject(parent)
    , m_environment(&environment)
    , m_isPreview(isPreview)
{
    // Sets m_started, so a later componentComplete() returns at once. Nothing can be connected
    // yet, so signals raised in here reach no one; callers read the state afterwards.
    start();
}

void OnboardingViewModel::componentComplete()
{
    // Properties written in QML arrive before this call. A starting currentStep is therefore
    // stored without effects, and start() then applies the keyboard rule to that step and reports
    // it.
    if (m_started)
        return;
    m_environment = ServiceSlot<OnboardingEnvironment>::instance();
    start();
}

bool OnboardingViewModel::isOnboardingCompleted(const OnboardingEnvironment *environment)
{
    // Reads the stored setting, not a model's m_isCompleted, so it can be asked before a model
    // exists.
    return environment && environment->services().settings.get(OnboardingSettings::onboardingCompleted);
}

void OnboardingViewModel::start()
{
    m_started = true;
    m_isCompleted = isOnboardingCompleted(m_environment);
    if (m_isCompleted) {
        // Views bound before a QML-made model completed read these afresh.
        Q_EMIT isCompletedChanged();
        // A preview on a finished install says it is completed but keeps its step and can still
        // move back and forth.
        if (m_isPreview)
            return;
        // Finished before and back only because the session was lost: sign in again, nothing else.
        m_isReauthEntry = true;
        Q_EMIT isReauthEntryChanged();
        // The reauth flag must be set by now: emitStepViewed() looks at it and leaves this Sign Up
        // out of the funnel.
        setCurrentStep(OnboardingStep::signUp);
        return;
    }
    if (!hasEffects())
        return;
    // The first step needs these calls of its own, since setCurrentStep() does nothing for a step
    // that is already current.
    enforceKeyboardModeBeforeExplicitModeChoice();
    m_environment->services().analytics.track(u"onboarding_started"_s, {});
    // Drops samples and skips left by an unfinished run. It also turns sandbox capture off, so
    // capture has to be enabled after this point.
    m_environment->services().samples.reset();
    emitStepViewed(m_currentStep);
}

void OnboardingViewModel::setCurrentStep(OnboardingStep step)
{
    if (step == m_currentStep)
        return;
    // Stored before the calls below because the keyboard rule reads m_currentStep; with the old
    // value it would judge the step being left.
    m_currentStep = step;
    // The step is reported before anyone hears of it: a step view that moves the flow on as it
    // appears (Sign Up with a session) reports its own step after this one, not before.
    enforceKeyboardModeBeforeExplicitModeChoice();
    emitStepViewed(step);
    Q_EMIT currentStepChanged();
}

void OnboardingViewModel::setCurrentStepIndex(int index)
{
    // A number outside the steps, such as -1 or 8, is ignored and the current step stays.
    if (const std::optional<OnboardingStep> step = OnboardingSteps::fromIndex(index))
        setCurrentStep(*step);
}

void OnboardingViewModel::setPreviewBeforeStart(bool preview)
{
    // Fixed for the model's life: only the declaration that creates it sets it.
    if (m_started || preview == m_isPreview)
        return;
    m_isPreview = preview;
    Q_EMIT isPreviewChanged();
}

void OnboardingViewModel::setLastNavigationWasBack(bool back)
{
    if (m_lastNavigationWasBack == back)
        return;
    m_lastNavigationWasBack = back;
    // The direction shares its notifier with the step. A move that turns round thus raises the
    // signal twice: here with the old step still current, then from setCurrentStep() with the new
    // one.
    Q_EMIT currentStepChanged();
}

int OnboardingViewModel::stepCount()
{
    return OnboardingSteps::count;
}

void OnboardingViewModel::advance()
{
    setLastNavigationWasBack(false);
    const std::optional<OnboardingStep> next = OnboardingSteps::next(m_currentStep);
    // At index 7 there is no next step, so advancing ends the onboarding and leaves the last step
    // on screen. A preview just stays there.
    if (!next) {
        if (!m_isPreview)
            complete();
        return;
    }
    setCurrentStep(*next);
}

void OnboardingViewModel::back()
{
    if (m_isReauthEntry)
        return;
    const std::optional<OnboardingStep> previous = OnboardingSteps::previous(m_currentStep);
    if (!previous)
        return;
    // Set only once a target is known, so a refused move back leaves the direction as it was.
    setLastNavigationWasBack(true);
    setCurrentStep(*previous);
}

void OnboardingViewModel::jump(int step)
{
    if (const std::optional<OnboardingStep> target = OnboardingSteps::fromIndex(step))
        jumpTo(*target);
}

void OnboardingViewModel::jumpTo(OnboardingStep step)
{
    if (m_isReauthEntry)
        return;
    // Outside a preview a jump can't skip ahead: from step 3, a jump to 5 is refused and one to 1
    // is taken. Going forward is left to advance().
    if (!m_isPreview && int(step) > int(m_currentStep))
        return;
    setLastNavigationWasBack(true);
    setCurrentStep(step);
}

void OnboardingViewModel::complete()
{
    if (m_isPreview || !m_environment)
        return;
    SettingsStore &settings = m_environment->services().settings;
    // Read before the write below, or every completion would look like a repeat and the events
    // would not be sent.
    const bool wasCompleted = settings.get(OnboardingSettings::onboardingCompleted);
    settings.set(OnboardingSettings::onboardingCompleted, true);
    // This is the model's own state and may lag behind the setting, so it is brought up to date
    // and signalled even when the setting was already true.
    if (!m_isCompleted) {
        m_isCompleted = true;
        Q_EMIT isCompletedChanged();
    }
    // Once per install: a second completion reports nothing.
    if (wasCompleted)
        return;
    QVariantMap properties{{u"global_mode"_s, globalModeForAnalytics()}};
    // The three first-app values are filled together by recordFirstAppConfiguration(); if it never
    // ran, the event goes out without them.
    if (m_firstAppBundleIDForAnalytics)
        properties.insert(u"first_app_bundle_id"_s, *m_firstAppBundleIDForAnalytics);
    if (m_firstAppModeForAnalytics)
        properties.insert(u"first_app_mode"_s, rawValue(*m_firstAppModeForAnalytics));
    if (m_firstAppUsesOverrideForAnalytics)
        properties.insert(u"first_app_uses_mode_override"_s, *m_firstAppUsesOverrideForAnalytics);
    AnalyticsSink &analytics = m_environment->services().analytics;
    analytics.track(u"onboarding_completed"_s, properties);
    analytics.trackMilestone(AppsFlyerProductEvent::onboardingCompleted, properties);
    analytics.fireFunnel(u"onboarding_completed"_s);
}

void OnboardingViewModel::requestFirstAppBack()
{
    // A count, not a flag: two requests in a row are two changes, and nobody has to reset it in
    // between.
    ++m_firstAppBackRequest;
    Q_EMIT firstAppBackRequestChanged();
}

void OnboardingViewModel::requestFirstAppNext()
{
    ++m_firstAppNextRequest;
    Q_EMIT firstAppNextRequestChanged();
}

void OnboardingViewModel::noteExplicitModeChoice()
{
    // Not taken back for the life of the model. Returning to an earlier step afterwards no longer
    // forces the keyboard mode over the user's choice.
    m_didMakeExplicitModeChoice = true;
}

void OnboardingViewModel::recordGlobalModeSelection(const QString &rawMode)
{
    // Text that names no mode is ignored, so nothing is recorded or sent for it.
    if (const std::optional<AlwaysListenMode> mode = alwaysListenModeFromRaw(rawMode))
        recordGlobalModeSelection(*mode);
}

void OnboardingViewModel::recordGlobalModeSelection(AlwaysListenMode mode)
{
    // Compared with the last pick only. Choosing the same mode twice sends one event, while going
    // to another mode and back sends three.
    if (!hasEffects() || m_selectedGlobalModeForAnalytics == mode)
        return;
    m_selectedGlobalModeForAnalytics = mode;
    const QVariantMap properties{{u"mode"_s, rawValue(mode)}, {u"source"_s, u"onboarding"_s}};
    AnalyticsSink &analytics = m_environment->services().analytics;
    analytics.track(u"global_mode_selected"_s, properties);
    analytics.trackMilestone(AppsFlyerProductEvent::globalModeSelected, properties);
}

void OnboardingViewModel::recordFirstAppConfiguration(const QString &bundleID, AlwaysListenMode appMode, bool usesOverride)
{
    // The first configuration wins. Later calls, even for another app, neither send an event nor
    // change what complete() will report.
    if (!hasEffects() || m_firstAppBundleIDForAnalytics)
        return;
    m_firstAppBundleIDForAnalytics = bundleID;
    m_firstAppModeForAnalytics = appMode;
    m_firstAppUsesOverrideForAnalytics = usesOverride;
    const QVariantMap properties{{u"bundle_id"_s, bundleID},
                                 {u"global_mode"_s, globalModeForAnalytics()},
                                 {u"app_mode"_s, rawValue(appMode)},
                                 {u"uses_mode_override"_s, usesOverride}};
    AnalyticsSink &analytics = m_environment->services().analytics;
    analytics.track(u"first_app_configured"_s, properties);
    analytics.trackMilestone(AppsFlyerProductEvent::firstAppConfigured, properties);
}

void OnboardingViewModel::applyPendingModeChoiceIfPossible()
{
    if (!hasEffects() || !m_pendingModeChoice)
        return;
    const AlwaysListenMode mode = *m_pendingModeChoice;
    // Let go before the switch is tried, so a call that comes in meanwhile finds nothing held and
    // one choice is tried once. The mode was copied above because this empties the member.
    setPendingModeChoice(std::nullopt);
    // The controller runs the same preflight the Mode step ran; now that a voiceprint may exist,
    // a held always-on choice passes it. A refusal is said, never dropped in silence.
    const ModeSwitchOutcome outcome = m_environment->services().modes.switchMode(mode);
    if (outcome.wasSwitched()) {
        // Success also clears the refusal of an earlier attempt, so no outdated reason stays on
        // screen.
        setPendingModeRefusal({});
        return;
    }
    noteHeldModeRefused(mode, outcome.refusal());
}

void OnboardingViewModel::refusePendingModeChoice(const QString &reason)
{
    if (!hasEffects() || !m_pendingModeChoice)
        return;
    const AlwaysListenMode mode = *m_pendingModeChoice;
    // Same order as in applyPendingModeChoiceIfPossible(): the choice is gone before its refusal
    // is announced.
    setPendingModeChoice(std::nullopt);
    noteHeldModeRefused(mode, reason);
}

void OnboardingViewModel::noteHeldModeRefused(AlwaysListenMode mode, const QString &reason)
{
    // Uses the services unchecked; both callers have passed hasEffects(). Each refusal is logged,
    // but the property signals only when the reason differs from the one shown.
    m_environment->services().eventLog.log(EventKind::gateDrop, u"Onboarding held mode refused: "_s + reason, {},
                                           {{u"step"_s, u"onboarding_pending_mode_refused"_s},
                                            {u"mode"_s, rawValue(mode)},
                                            {u"reason"_s, reason}});
    setPendingModeRefusal(reason);
}

void OnboardingViewModel::advanceAfterInteractiveSignInIfNeeded(bool hasSession)
{
    if (m_isPreview || !hasSession || m_isReauthEntry || m_currentStep != OnboardingStep::signUp)
        return;
    // Also set after an interactive sign-in. A user who then goes back to Sign Up with a live
    // session is not pushed forward again by autoAdvanceFromStoredSignInIfNeeded().
    m_didAutoAdvanceFromStoredSignIn = true;
    advance();
}

void OnboardingViewModel::autoAdvanceFromStoredSignInIfNeeded(bool hasSession)
{
    // The flag is set only when a move happens, so a call without a session doesn't use up the one
    // automatic advance.
    if (m_didAutoAdvanceFromStoredSignIn)
        return;
    advanceAfterInteractiveSignInIfNeeded(hasSession);
}

void OnboardingViewModel::enforceKeyboardModeBeforeExplicitModeChoice()
{
    // Runs at each step change and stops applying once the user has chosen, has finished before,
    // or has passed the Learn step; from there on the stored mode is left alone.
    if (!hasEffects() || m_isCompleted || m_didMakeExplicitModeChoice || int(m_currentStep) > lastStepBeforeModeChoice)
        return;
    const auto &services = m_environment->services();
    // Without this, every early step would make the controller and readiness work again for a mode
    // that is already set.
    if (GlobalListenMode::current(services.settings) == AlwaysListenMode::Keyboard)
        return;
    // The setting is written first. The two calls after it ask for a fresh evaluation, which in
    // the other order would happen while the old mode was still stored.
    GlobalListenMode::setCurrent(services.settings, AlwaysListenMode::Keyboard);
    services.modes.reevaluate(u"onboarding pre-mode default keyboard"_s);
    services.appState.recomputeDictationReadiness();
}

void OnboardingViewModel::emitStepViewed(OnboardingStep step)
{
    // A step seen again after going back is reported again; only previews, missing services and a
    // reauth entry keep it quiet.
    if (!hasEffects() || m_isReauthEntry)
        return;
    const QString slug = FunnelMetric::stepSlug(step);
    AnalyticsSink &analytics = m_environment->services().analytics;
    analytics.fireFunnel(FunnelMetric::stepViewed(step));
    analytics.track(u"onboarding_step_viewed"_s, {{u"step"_s, slug}, {u"index"_s, int(step)}});
    // The journal shows where a new user went, also when analytics is off.
    m_environment->services().eventLog.log(EventKind::perfStep, u"Onboarding step: "_s + slug, {},
                                           {{u"step"_s, u"onboarding_step_viewed"_s}, {u"onboarding_step"_s, slug}});
}

void OnboardingViewModel::setPendingModeChoice(std::optional<AlwaysListenMode> mode)
{
    // Holding or dropping a choice doesn't touch m_pendingModeRefusal; an earlier reason stays
    // until a held choice is applied or refused.
    if (m_pendingModeChoice == mode)
        return;
    m_pendingModeChoice = mode;
    Q_EMIT pendingModeChoiceChanged();
}

QString OnboardingViewModel::pendingModeChoiceRaw() const
{
    return m_pendingModeChoice ? rawValue(*m_pendingModeChoice) : QString();
}

void OnboardingViewModel::setPendingModeChoiceRaw(const QString &raw)
{
    // Text that names no mode becomes none, so writing it drops the held choice.
    setPendingModeChoice(alwaysListenModeFromRaw(raw));
}

void OnboardingViewModel::setPendingModeRefusal(const QString &refusal)
{
    if (m_pendingModeRefusal == refusal)
        return;
    m_pendingModeRefusal = refusal;
    Q_EMIT pendingModeRefusalChanged();
}

void OnboardingViewModel::setPreviewToneChoice(const QString &tone)
{
    if (m_previewToneChoice == tone)
        return;
    m_previewToneChoice = tone;
    Q_EMIT previewToneChoiceChanged();
}

QStringList OnboardingViewModel::learnCompletedLessonIDList() const
{
    QStringList ids(m_learnCompletedLessonIDs.begin(), m_learnCompletedLessonIDs.end());
    // A QSet has no fixed order. Sorting gives QML the same list for the same lessons each time.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void OnboardingViewModel::setLearnCompletedLessonIDList(const QStringList &ids)
{
    // Order and repeats don't count: writing b, a, b over a stored a, b is no change and raises no
    // signal.
    QSet<QString> next(ids.begin(), ids.end());
    if (next == m_learnCompletedLessonIDs)
        return;
    m_learnCompletedLessonIDs = std::move(next);
    Q_EMIT learnCompletedLessonIDsChanged();
}

QString OnboardingViewModel::globalModeForAnalytics() const
{
    // A pick made in this run goes before the stored mode. The fallback needs services, so callers
    // check for them first.
    if (m_selectedGlobalModeForAnalytics)
        return rawValue(*m_selectedGlobalModeForAnalytics);
    return rawValue(GlobalListenMode::current(m_environment->services().settings));
}
