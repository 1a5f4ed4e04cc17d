// Accessible trees through AT-SPI2: the application of a process on the accessibility bus and
// its top-level windows.
#pragma once

#include "Platform/Accessibility/AccessibleTreeReader.h"

class AtspiAccessibleTreeReader final : public AccessibleTreeReader
{
public:
    AtspiAccessibleTreeReader();

    [[nodiscard]] std::shared_ptr<AccessibleElement> mainWindow(qint64 processID) override;
    [[nodiscard]] std::shared_ptr<AccessibleElement> focusedWindow(qint64 processID) override;

private:
    // The first top-level window of the process that has `state`.
    [[nodiscard]] std::shared_ptr<AccessibleElement> window(qint64 processID, int state);

    bool m_initialised = false;
};
