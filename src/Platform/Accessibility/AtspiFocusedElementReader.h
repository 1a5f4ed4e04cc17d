// The focused element through AT-SPI2: the focused object of the application's accessible tree.
#pragma once

#include "Platform/Accessibility/FocusedElementReader.h"

class AtspiFocusedElementReader final : public FocusedElementReader
{
public:
    AtspiFocusedElementReader();

    [[nodiscard]] FocusedElementSnapshot focusedElement(qint64 processID) override;
    [[nodiscard]] FocusedElementSnapshot focusedElementBriefly(qint64 processID) override;

private:
    // `answerWaitMs` 0: libatspi's own waits.
    [[nodiscard]] FocusedElementSnapshot read(qint64 processID, int answerWaitMs);

    bool m_initialised = false;
};
