// The keyboard device the X server gives synthetic input ("Virtual core XTEST keyboard"): only
// programs that post keys press it, never the user's hands.
#pragma once

class X11Connection;

class XTestKeyboard
{
public:
    // Lets go of every key it holds now, keys the user holds on a keyboard of their own staying
    // down; how many it let go of.
    static int releaseHeldKeys(X11Connection &connection);
};
