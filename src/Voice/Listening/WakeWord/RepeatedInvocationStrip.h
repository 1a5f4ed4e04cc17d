// A text made of nothing but wake phrases, once stripped: what is left and how many went.
#pragma once

#include <QString>

struct RepeatedInvocationStrip {
    QString text;
    int removals = 0;
};
