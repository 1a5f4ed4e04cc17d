// One text to deliver into another application: where it goes, what it is recorded as, the key
// after it, and when the one who asked wants it to end early.
#pragma once

#include "Models/PostAction.h"
#include "TextDelivery/DeliveryStep.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/TargetWindow.h"

#include <QString>

#include <functional>
#include <optional>

struct TextDeliveryRequest {
    QString text;
    // Empty: whatever has the focus takes the text, and nothing is brought to the front.
    QString host;
    // The window the text began in; unknown: the host's window the user was last in.
    TargetWindow window;
    NolvarClipboardService::Source source = NolvarClipboardService::Source::dictation;
    // The key after the paste; none given: the host's own.
    std::optional<PostAction> postAction;
    // Asked after each step; true ends the delivery there. Unset: it runs to its end.
    std::function<bool(DeliveryStep)> stopAfter;
};
