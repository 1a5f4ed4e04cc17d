// Where a wake phrase sits in a text, in UTF-16 code units of that text.
#pragma once

#include <QtGlobal>

struct WakeWordRange {
    qsizetype start = 0;
    qsizetype length = 0;

    [[nodiscard]] qsizetype end() const { return start + length; }
    bool operator==(const WakeWordRange &) const = default;
};
