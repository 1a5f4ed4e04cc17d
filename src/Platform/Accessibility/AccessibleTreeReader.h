// Opens the accessible tree of an application's window through the desktop's accessibility layer.
#pragma once

#include "Platform/Accessibility/AccessibleElement.h"

#include <QtGlobal>

class AccessibleTreeReader
{
public:
    virtual ~AccessibleTreeReader() = default;

    // The process's main window (the active one); none when it cannot be read.
    [[nodiscard]] virtual std::shared_ptr<AccessibleElement> mainWindow(qint64 processID) = 0;
    // The process's first window on screen; none when it cannot be read.
    [[nodiscard]] virtual std::shared_ptr<AccessibleElement> focusedWindow(qint64 processID) = 0;

protected:
    AccessibleTreeReader() = default;
    AccessibleTreeReader(const AccessibleTreeReader &) = default;
    AccessibleTreeReader &operator=(const AccessibleTreeReader &) = default;
};
