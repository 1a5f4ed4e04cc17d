// The points of a delivery after which the one who asked may end it: each follows a wait, during
// which the reason for the text to go in may have gone.
#pragma once

enum class DeliveryStep {
    // The host was asked to the front (and came, or did not).
    activation,
    // The paste ran (landed or not), or was skipped because the host did not come to the front.
    paste,
    // The wait between the paste and the key after it.
    postActionDelay,
    // The key after the paste was sent, or refused.
    postAction,
};
