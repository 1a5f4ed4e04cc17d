// What Qt Quick 6.4 tells a screen reader about a control, with the two things it leaves out: a
// control that cannot act now reads as disabled, and a button pressed (or a switch toggled) from
// the screen reader acts exactly as a click on it does. Every view of the application gets it
// once the design system's QML module is imported.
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
