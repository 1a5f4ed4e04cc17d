/*
 * Applies or holds a picked listening mode and keeps what the cards and the message box show. A
 * pick ends in settle, which selects the mode and clears the last refusal, or in refuse, which
 * records message and mode but leaves the selection alone. The held choice lives in the view
 * model, so it outlasts this object's own fields and has to be read back in appeared.
 */
#include "Onboarding/Steps/InputModeStepModel.h"

#include "Companion/Shared/PermissionPresentation.h"
#include "Health/GlobalListenMode.h"
#include "Health/PermissionWatcherService.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Listening/SpeakerVerifierService.h"

InputModeStepModel::InputModeStepModel(QObject *parent)
    : InputModeStepModel(nullptr, parent)
{
}

InputModeStepModel::InputModeStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent)
    : InputModeStepModel(&environment, parent)
{
    setVm(&vm);
}

InputModeStepModel::InputModeStepModel(OnboardingEnvironment *environment, QObject *parent)
    : OnboardingStepModel(environment, parent)
{
    // Asks the base rather than the parameter, which hides the method of that name and is null
    // when QML creates the model.
    if (!this->environment())
        return;
    const auto &services = this->environment()->services();
    m_selectedMode = GlobalListenMode::current(services.settings);
    // A row granted meanwhile drops out of the message box.
    connect(&services.permissions, &PermissionWatcherService::snapshotChanged, this, &InputModeStepModel::changed);
    connect(&services.hotkeys, &HotkeyPreferenceService::currentChanged, this, &InputModeStepModel::changed);
}

void InputModeStepModel::followVm(OnboardingViewModel &vm)
{
    connect(&vm, &OnboardingViewModel::pendingModeChoiceChanged, this, &InputModeStepModel::changed);
    Q_EMIT changed();
}

QVariantList InputModeStepModel::blockedRows() const
{
    QVariantList rows;
    if (!m_blockedMode || !environment())
        return rows;
    for (const auto &row : environment()->services().permissions.requiredRows(*m_blockedMode)) {
        // A granted row that is not live stays listed. The rows are worked out at each read, while
        // m_blockedMode stays set until a pick settles, so the list can run empty with the message
        // still up.
        if (row.isLive && row.status == PermissionStatus::Granted)
            continue;
        rows.append(PermissionPresentation::toVariant(row));
    }
    return rows;
}

bool InputModeStepModel::holdsAlwaysOn() const
{
    return vm() && vm()->pendingModeChoice() == AlwaysListenMode::AlwaysOn;
}

QString InputModeStepModel::hotkeyName() const
{
    return environment() ? environment()->services().hotkeys.current().displayName : QString();
}

void InputModeStepModel::appeared()
{
    // The held choice goes first because the stored mode is not Always On during a hold: read
    // alone, it would select the keyboard card.
    if (vm() && vm()->pendingModeChoice())
        m_selectedMode = *vm()->pendingModeChoice();
    else if (environment())
        m_selectedMode = GlobalListenMode::current(environment()->services().settings);
    Q_EMIT changed();
}

void InputModeStepModel::pick(const QString &rawMode)
{
    if (const std::optional<AlwaysListenMode> mode = alwaysListenModeFromRaw(rawMode))
        pick(*mode);
}

void InputModeStepModel::pick(AlwaysListenMode mode)
{
    if (!vm())
        return;
    // Without a real onboarding the choice is only noted in the view model; no permission is
    // checked and no mode switched.
    if (!hasRealOnboarding()) {
        vm()->setPendingModeChoice(mode);
        settle(mode);
        return;
    }
    const auto &services = environment()->services();
    // Any earlier hold ends here, before the checks, so a refused pick leaves none behind. Only
    // the branch below sets a new one.
    vm()->setPendingModeChoice(std::nullopt);
    if (mode == AlwaysListenMode::AlwaysOn && !services.verifier.isEnrolled()) {
        // Held for the voiceprint the First App step saves; its permissions are checked now, so
        // that the hold can be applied then.
        if (const auto missing = services.permissions.runtimeFirstMissingRequiredRow(AlwaysListenMode::AlwaysOn)) {
            refuse(mode, tr("%1 permission is required for Always On. Grant it below, then pick Always On again.")
                             .arg(missing->title));
            return;
        }
        vm()->setPendingModeChoice(AlwaysListenMode::AlwaysOn);
        settle(AlwaysListenMode::AlwaysOn);
        vm()->noteExplicitModeChoice();
        // Until then the user dictates push-to-talk.
        if (GlobalListenMode::current(services.settings) != AlwaysListenMode::Keyboard)
            (void)services.modes.switchMode(AlwaysListenMode::Keyboard);
        return;
    }
    // Always On with an enrolled voiceprint comes this way too. The selection follows only once
    // the switch went through.
    const ModeSwitchOutcome outcome = services.modes.switchMode(mode);
    if (!outcome.wasSwitched()) {
        refuse(mode, outcome.refusal());
        return;
    }
    vm()->noteExplicitModeChoice();
    settle(mode);
}

void InputModeStepModel::settle(AlwaysListenMode selected)
{
    m_selectedMode = selected;
    m_modeError.clear();
    m_blockedMode.reset();
    Q_EMIT changed();
}

void InputModeStepModel::refuse(AlwaysListenMode mode, const QString &message)
{
    m_modeError = message;
    m_blockedMode = mode;
    Q_EMIT changed();
}

void InputModeStepModel::continueNow()
{
    if (!vm())
        return;
    // During a hold this reports Always On although the keyboard mode is in force; after a refused
    // pick it reports the selection from before it.
    vm()->recordGlobalModeSelection(m_selectedMode);
    vm()->advance();
}
