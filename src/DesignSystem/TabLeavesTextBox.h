// What Tab does in a multi-line text box (a TextArea or TextEdit): Qt Quick types a tab character
// there and the keyboard can never leave it again. Tab and Shift+Tab move the focus on and back
// as from any other control, and so do Control+Tab and Control+Shift+Tab, so a text box is never a
// trap; none of Nolvar's text boxes edits code, where a typed tab would be wanted. Every view of
// the application gets it once the design system's QML module is imported.
#pragma once

namespace TabLeavesTextBox
{
// Watches the keys of every window of the process; a second call changes nothing. Called by the
// design system's module when an engine imports it.
void install();
}
