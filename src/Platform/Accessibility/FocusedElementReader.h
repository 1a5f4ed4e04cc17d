// Reads the focused element of an application through the desktop's accessibility layer.
#pragma once

#include "Platform/Accessibility/FocusedElementPlacement.h"
#include "Platform/Accessibility/FocusedElementSnapshot.h"

#include <QtGlobal>

class FocusedElementReader
{
public:
    virtual ~FocusedElementReader() = default;

    // The focused element of the process; the empty snapshot when it cannot be read. A read
    // that any part of went unanswered is the empty snapshot too: never a part taken for the whole.
    [[nodiscard]] virtual FocusedElementSnapshot focusedElement(qint64 processID) = 0;
    // The same read for a moment when the process may be waiting on this one (it asks us for the
    // clipboard while it handles our paste): each question waits only briefly for its answer, so
    // this process soon gets back to serving it. Unanswered reads are the empty snapshot.
    [[nodiscard]] virtual FocusedElementSnapshot focusedElementBriefly(qint64 processID) = 0;
    // What kind of element has the focus (its role and subrole; nothing else need be read), for
    // the check just before a key goes out. While the element an earlier read of the process
    // found keeps the focus, only it is asked, rather than the whole tree searched again.
    // Unanswered: the empty snapshot, as for a full read.
    [[nodiscard]] virtual FocusedElementSnapshot focusedElementKind(qint64 processID) = 0;
    // The focused element's kind, caret and bounds, each question held to a short wait: asked
    // while the user types, so an application that does not answer at once is given up on.
    [[nodiscard]] virtual FocusedElementPlacement focusedElementPlacement(qint64 processID) = 0;

protected:
    FocusedElementReader() = default;
    FocusedElementReader(const FocusedElementReader &) = default;
    FocusedElementReader &operator=(const FocusedElementReader &) = default;
};
