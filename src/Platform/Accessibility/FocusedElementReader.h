// Reads the focused element of an application through the desktop's accessibility layer.
#pragma once

#include "Platform/Accessibility/FocusedElementSnapshot.h"

#include <QtGlobal>

class FocusedElementReader
{
public:
    virtual ~FocusedElementReader() = default;

    // The focused element of the process; the empty snapshot when it cannot be read.
    [[nodiscard]] virtual FocusedElementSnapshot focusedElement(qint64 processID) = 0;

protected:
    FocusedElementReader() = default;
    FocusedElementReader(const FocusedElementReader &) = default;
    FocusedElementReader &operator=(const FocusedElementReader &) = default;
};
