// What Qt Quick 6.4 tells a screen reader about a control, with what it leaves out or gets wrong:
// the role and the checked state a view gives in `Accessible` hold (Qt Quick's controls put their
// own over them), a check box or radio button says it can be checked, a button with an `expanded`
// property reads as a disclosure, open or closed, a popup is a dialog named by its `title` and,
// while it is modal, what lies behind it is out of reach; a control that cannot act now reads as
// disabled, and a button pressed (or a switch toggled) from the screen reader acts exactly as a
// click on it does. Every view of the application gets it once the design system's QML module is
// imported.
//
// A view's `Accessible.role` on a control must be a binding (to a property of the control, for a
// fixed role), not a constant: Qt Quick overwrites the value when a reader starts listening, and
// only a binding can be asked again.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace ControlAccessibility
{
// Puts the extended items before Qt Quick's own, for every engine of the process; a second call
// changes nothing. Called by the design system's module when an engine imports it.
void install();

// The accessible part of `object` as the installed factory makes it: null for what is not a
// Qt Quick item taking part in the accessibility tree.
[[nodiscard]] QAccessibleInterface *create(const QString &className, QObject *object);
}
