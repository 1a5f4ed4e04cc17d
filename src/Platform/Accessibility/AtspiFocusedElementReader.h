// The focused element through AT-SPI2: the focused object of the application's accessible tree.
#pragma once

#include "Platform/Accessibility/FocusedElementReader.h"

#include <memory>

struct _AtspiAccessible;

class AtspiFocusedElementReader final : public FocusedElementReader
{
public:
    AtspiFocusedElementReader();

    [[nodiscard]] FocusedElementSnapshot focusedElement(qint64 processID) override;
    [[nodiscard]] FocusedElementSnapshot focusedElementBriefly(qint64 processID) override;
    [[nodiscard]] FocusedElementSnapshot focusedElementKind(qint64 processID) override;
    [[nodiscard]] FocusedElementPlacement focusedElementPlacement(qint64 processID) override;

private:
    // `answerWaitMs` 0: libatspi's own waits.
    [[nodiscard]] FocusedElementSnapshot read(qint64 processID, int answerWaitMs);

    struct Unref {
        void operator()(_AtspiAccessible *accessible) const;
    };

    bool m_initialised = false;
    // The element the last complete read found, and its process.
    std::unique_ptr<_AtspiAccessible, Unref> m_lastFocused;
    qint64 m_lastProcessID = 0;
};
