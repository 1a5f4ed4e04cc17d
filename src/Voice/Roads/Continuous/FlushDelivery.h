// The end of an always-on flush that the router did not take as a command: the polish for the
// host, then the paste into the host with its post-paste key, or the clipboard, and the stored
// record. What the user is told comes back to the coordinator, which publishes it.
#pragma once

#include "Voice/Roads/Continuous/FlushBatch.h"
#include "Voice/Roads/Continuous/KeptUtterance.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class FlushDelivery
{
public:
    struct Delivered {
        // The coordinator's one-line status after the delivery.
        QString status;
        // The delivery reached the user without a failure to show: the last error goes.
        bool clearsError = false;
        // A failure the user should see; title and detail are already translated.
        std::optional<std::pair<QString, QString>> error;
        // The batch was copied because it was marked for the clipboard: its marks are used up.
        bool consumedClipboardOnly = false;
        bool pasted = false;
        bool postActionSent = false;
    };

    virtual ~FlushDelivery() = default;

    // `forcedNow` answers whether the batch must go to the clipboard at the moment it is asked
    // (the focus may leave the host while the polish and the activation run). `cancel` set and
    // cancelled ends the polish without delivery: none comes back then.
    virtual QCoro::Task<std::optional<Delivered>> deliver(FlushBatch batch, std::function<bool()> forcedNow,
                                                          std::shared_ptr<const ProcessingTicket> cancel) = 0;

protected:
    FlushDelivery() = default;
    FlushDelivery(const FlushDelivery &) = default;
    FlushDelivery &operator=(const FlushDelivery &) = default;
};
