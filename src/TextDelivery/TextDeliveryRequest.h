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
    // False: nothing is brought to the front, and the text goes in only where it is in front
    // already: the window given, else the host's window in front (any window without a host).
    bool activateHost = true;
    NolvarClipboardService::Source source = NolvarClipboardService::Source::dictation;
    // The key after the paste; none given: the host's own.
    std::optional<PostAction> postAction;
    // Asked after each step; true ends the delivery there. Unset: it runs to its end.
    std::function<bool(DeliveryStep)> stopAfter;
    // Told as soon as the paste has its result, before the wait for the key after it: whether
    // the text landed.
    std::function<void(bool landed)> pasted;

    // A text for where the user is now: nothing brought forward, and no key after it.
    [[nodiscard]] static TextDeliveryRequest inPlace(QString text, QString host, NolvarClipboardService::Source source)
    {
        TextDeliveryRequest request;
        request.text = std::move(text);
        request.host = std::move(host);
        request.activateHost = false;
        request.source = source;
        request.postAction = PostAction::none;
        return request;
    }
};
