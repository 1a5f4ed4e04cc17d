// The checks made right before anything is written or pressed into another application, by the
// paste, the key after it, the replacement of the last paste and the chat switch alike: the window
// in front is exactly the one meant, its focused element is neither a password field nor a
// terminal, and the application is no authentication surface.
#pragma once

#include "Platform/Accessibility/FocusedElementSnapshot.h"
#include "TextDelivery/TargetWindow.h"

#include <QString>

class FocusedElementReader;
class Workspace;

class DeliveryGuard
{
public:
    struct Check {
        QString frontmostNow;
        // Only the kind of the element, and only while the window is in front.
        FocusedElementSnapshot focused;
        // Another window is in front: of another application, or another of the same one.
        bool frontmostChanged = false;
        bool secureField = false;
        bool terminal = false;
        bool authenticationApplication = false;

        [[nodiscard]] bool holds() const
        {
            return !frontmostChanged && !secureField && !terminal && !authenticationApplication;
        }
    };

    DeliveryGuard(Workspace &workspace, FocusedElementReader &accessibility);

    // Reads the desktop now.
    [[nodiscard]] Check check(const TargetWindow &window) const;
    // A field nothing is ever typed into: a password field, or a terminal, which runs what it is
    // given.
    [[nodiscard]] static bool refusesField(const FocusedElementSnapshot &focused);
    // A password manager or an authentication prompt.
    [[nodiscard]] static bool isAuthenticationSurface(const QString &applicationID);

private:
    Workspace &m_workspace;
    FocusedElementReader &m_accessibility;
};
