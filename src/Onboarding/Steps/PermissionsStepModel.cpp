/*
 * Derives the step's rows and counts from the permission watcher on each read and moves the
 * onboarding on once all is granted. A watcher snapshot and a delayed timer both end in
 * autoAdvance(), which checks the current step and a flag so that the model advances by itself at
 * most once. The buttons call the view model directly, past that flag.
 */
#include "Onboarding/Steps/PermissionsStepModel.h"

#include "Companion/Shared/PermissionPresentation.h"
#include "Health/PermissionWatcherService.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"

PermissionsStepModel::PermissionsStepModel(QObject *parent)
    : PermissionsStepModel(nullptr, parent)
{
}

PermissionsStepModel::PermissionsStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm,
                                           QObject *parent)
    : PermissionsStepModel(&environment, parent)
{
    // Runs after the delegated constructor, when this class's followVm() override is already the
    // one a virtual call reaches.
    setVm(&vm);
}

PermissionsStepModel::PermissionsStepModel(OnboardingEnvironment *environment, QObject *parent)
    : OnboardingStepModel(environment, parent)
{
    // Without an environment the watcher and clock stay null; the getters then answer empty, zero
    // or false.
    if (!this->environment())
        return;
    m_clock = &this->environment()->services().clock;
    m_watcher = &this->environment()->services().permissions;
    connect(m_watcher, &PermissionWatcherService::snapshotChanged, this, &PermissionsStepModel::snapshotChanged);
    connect(m_watcher, &PermissionWatcherService::hasCompletedInitialRefreshChanged, this,
            &PermissionsStepModel::changed);
}

void PermissionsStepModel::followVm(OnboardingViewModel &vm)
{
    // Any move of the onboarding (Continue, Back, a jump) voids a delayed move not yet due.
    connect(&vm, &OnboardingViewModel::currentStepChanged, this, &PermissionsStepModel::cancelPendingAutoAdvance);
}

QVariantList PermissionsStepModel::rows() const
{
    QVariantList result;
    if (!m_watcher)
        return result;
    for (const auto &row : m_watcher->rows())
        result.append(PermissionPresentation::toVariant(row));
    return result;
}

int PermissionsStepModel::grantedCount() const
{
    if (!m_watcher)
        return 0;
    int granted = 0;
    for (const auto &row : m_watcher->rows())
        granted += m_watcher->runtimeStatus(row.permission) == PermissionStatus::Granted ? 1 : 0;
    return granted;
}

int PermissionsStepModel::rowCount() const
{
    return m_watcher ? int(m_watcher->rows().size()) : 0;
}

bool PermissionsStepModel::allGranted() const
{
    // Compares live statuses with the number of rows: 3 of 4 is false, 4 of 4 true. A watcher with
    // no rows gives 0 == 0, which is true.
    return m_watcher && grantedCount() == rowCount();
}

bool PermissionsStepModel::microphoneGranted() const
{
    return m_watcher && m_watcher->runtimeStatus(Permission::Microphone) == PermissionStatus::Granted;
}

bool PermissionsStepModel::standsOnThisStep() const
{
    return vm() && !vm()->isPreview() && vm()->currentStep() == OnboardingStep::permissions;
}

void PermissionsStepModel::appeared()
{
    if (m_watcher)
        m_watcher->forceRefresh();
    // Coming back with Back must not push the user forward again, so no timer is set then. The
    // refresh above may itself lead to a move, which the flag check catches.
    if (!standsOnThisStep() || vm()->lastNavigationWasBack() || m_didAutoAdvance || !m_clock)
        return;
    cancelPendingAutoAdvance();
    // Bound to this model: the delayed move dies with the step.
    m_pendingAutoAdvance = m_clock->schedule(autoAdvanceDelayMs, this, [this] {
        m_pendingAutoAdvance.reset();
        autoAdvance();
    });
}

void PermissionsStepModel::snapshotChanged()
{
    Q_EMIT changed();
    autoAdvance();
}

void PermissionsStepModel::autoAdvance()
{
    // A step still leaving the screen after a move must not move the next one on.
    if (!standsOnThisStep() || m_didAutoAdvance || !allGranted())
        return;
    // Set before advance(), so a snapshot or step change raised by the move cannot advance a
    // second time.
    m_didAutoAdvance = true;
    cancelPendingAutoAdvance();
    vm()->advance();
}

void PermissionsStepModel::cancelPendingAutoAdvance()
{
    // Does nothing when no move is pending, so callers need not check first.
    if (m_pendingAutoAdvance && m_clock)
        m_clock->cancel(*m_pendingAutoAdvance);
    m_pendingAutoAdvance.reset();
}

void PermissionsStepModel::continueNow()
{
    // A preview moves on whatever the permissions are; a real run needs them all.
    if (vm() && (vm()->isPreview() || allGranted()))
        vm()->advance();
}

void PermissionsStepModel::continueWithLimitedSetup()
{
    // The offer is evaluated again at the click, since the permissions may have changed after the
    // button was drawn.
    if (vm() && offersLimitedSetup())
        vm()->advance();
}
