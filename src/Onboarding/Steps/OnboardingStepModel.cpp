/*
 * Holds the link between an onboarding step and its view model, and forwards permission requests
 * to the watcher. Replacing the view model cuts the old connections, stores the new pointer, lets
 * the subclass connect through followVm(), and only then announces the change.
 */
#include "Onboarding/Steps/OnboardingStepModel.h"

#include "DesignSystem/ServiceSlot.h"
#include "Health/PermissionWatcherService.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"

OnboardingStepModel::OnboardingStepModel(OnboardingEnvironment *environment, QObject *parent)
    : QObject(parent)
    , m_environment(environment ? environment : ServiceSlot<OnboardingEnvironment>::instance())
{
}

void OnboardingStepModel::setVm(OnboardingViewModel *vm)
{
    if (m_vm == vm)
        return;
    // The pointer is a QPointer, so a view model destroyed meanwhile reads as null and is skipped.
    if (m_vm)
        disconnect(m_vm, nullptr, this, nullptr);
    m_vm = vm;
    if (vm)
        followVm(*vm);
    Q_EMIT vmChanged();
}

bool OnboardingStepModel::hasRealOnboarding() const
{
    return m_vm && m_environment && !m_vm->isPreview();
}

void OnboardingStepModel::followVm(OnboardingViewModel &vm)
{
    Q_UNUSED(vm);
}

void OnboardingStepModel::request(int permission)
{
    // The range check comes before the cast, so a number outside it never becomes a Permission.
    if (!m_environment || (m_vm && m_vm->isPreview()) || permission < 0
        || permission > static_cast<int>(Permission::InputMonitoring))
        return;
    // The watcher outlives the step, and the request runs on by itself.
    QCoro::Task<> asking = m_environment->services().permissions.requestIfPossible(static_cast<Permission>(permission));
    Q_UNUSED(asking);
}
