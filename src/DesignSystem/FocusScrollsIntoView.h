// Tab and Shift+Tab scroll every scroll view (a Flickable) that holds the control they reach until
// the control is in view, whatever page or sheet it is on. Every view of the application gets it
// once the design system's QML module is imported.
#pragma once

class QQuickItem;

namespace FocusScrollsIntoView
{
// Watches the keyboard's focus in every window of the process; a second call changes nothing.
// Called by the design system's module when an engine imports it.
void install();

// Scrolls each Flickable around `item`, the innermost first, by the least that shows the item
// whole (or its top, when it is taller than the view) with a small margin.
void reveal(QQuickItem *item);
}
