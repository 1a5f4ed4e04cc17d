// What the keyboard does to a control beyond Qt Quick's own keys: Return and the keypad's Enter
// press the button that holds the keyboard, as Space does. Every view of the application gets it
// once the design system's QML module is imported.
#pragma once

namespace KeyboardButtonPress
{
// Watches the keys of every window of the process; a second call changes nothing. Called by the
// design system's module when an engine imports it.
void install();
}
