// What one delivery did: whether the host came to the front, the paste's own result, and the key
// after it. The one who asked writes its records from it.
#pragma once

#include "Models/PostAction.h"
#include "TextDelivery/DeliveryStep.h"
#include "TextDelivery/PasteDeliveryResult.h"
#include "TextDelivery/TargetWindow.h"

#include <QVariantMap>

#include <optional>

struct TextDeliveryOutcome {
    // The window the text was meant for (unknown without a host).
    TargetWindow window;
    // The host came to the front (or none was asked for). False: nothing was pasted, nothing
    // was copied.
    bool hostInFront = false;
    // The paste's result, when it ran.
    std::optional<PasteDeliveryResult> paste;
    PostAction postAction = PostAction::none;
    // Set once the wait before the key began.
    qint64 postActionDelayMs = 0;
    bool postActionAttempted = false;
    bool postActionSent = false;
    // Not sent: the host took the text but had not shown it in its field by the end of the wait.
    bool postActionHeldBack = false;
    // Where the one who asked ended the delivery.
    std::optional<DeliveryStep> stoppedAfter;
    // The road itself went away meanwhile: nothing more can be said.
    bool abandoned = false;

    [[nodiscard]] bool pasted() const { return paste && paste->shouldTreatAsDelivered(); }
    // What the journal keeps of it: whether the host was in front and the text delivered, the
    // paste's own figures when it ran, and whether the key after it went.
    [[nodiscard]] QVariantMap recordPayload() const;
};
