// What the keyboard does to a control beyond Qt Quick's own keys: Return and the keypad's Enter
// press the button that holds the keyboard, as Space does, and a key kept down keeps the button
// down until it is let go (the desktop repeats a held key as let go and pressed again, which Qt
// Quick's buttons take for clicks). A button that acts for as long as it is held (hold to talk)
// says so with a `holdsWhileKeyDown` property set true: its Space is let go only once no repeat
// follows. Every view of the application gets it once the design system's QML module is imported.
#pragma once

namespace KeyboardButtonPress
{
// Watches the keys of every window of the process; a second call changes nothing. Called by the
// design system's module when an engine imports it.
void install();
}
