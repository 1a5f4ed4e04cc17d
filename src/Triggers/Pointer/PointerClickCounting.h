// How successive presses of a pointer button make one double press, after the desktop's own
// settings where it has them.
#pragma once

#include <QtGlobal>

struct PointerClickCounting {
    // X button number: 1 is the left (primary) button.
    int button = 1;
    // Longest time between two presses of one multiple click.
    qint64 intervalMs = 400;
    // Furthest two presses of one multiple click may lie apart, in pixels.
    int distance = 5;
};
