#include "TextDelivery/DeliveryGuard.h"

#include "Platform/Accessibility/FocusedElementReader.h"
#include "Platform/Workspace/ApplicationEquivalents.h"
#include "Platform/Workspace/Workspace.h"

DeliveryGuard::DeliveryGuard(Workspace &workspace, FocusedElementReader &accessibility)
    : m_workspace(workspace)
    , m_accessibility(accessibility)
{
}

DeliveryGuard::Check DeliveryGuard::check(const TargetWindow &window) const
{
    Check check;
    const auto front = m_workspace.frontmostApplication();
    check.frontmostNow = front ? front->applicationID : QString();
    check.frontmostChanged = !front || !window.isWindow(*front);
    // The focused element of the window's process is the one a key reaches only while that
    // window is in front.
    if (!check.frontmostChanged && window.processID() > 0)
        check.focused = m_accessibility.focusedElementKind(window.processID());
    check.secureField = check.focused.isSecureTextField();
    check.terminal = check.focused.isTerminal();
    check.authenticationApplication = isAuthenticationSurface(check.frontmostNow);
    return check;
}

bool DeliveryGuard::refusesField(const FocusedElementSnapshot &focused)
{
    return focused.isSecureTextField() || focused.isTerminal();
}

bool DeliveryGuard::isAuthenticationSurface(const QString &applicationID)
{
    return ApplicationEquivalents::isSystemAuthenticationApplication(applicationID);
}
