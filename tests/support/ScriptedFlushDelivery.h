// The delivery of always-on batches as the test scripts it: every batch it was handed, answered
// at once with `answer`, or held until the test answers it when `holds` is set.
#pragma once

#include "Voice/Roads/Continuous/FlushDelivery.h"

#include <QList>

#include <coroutine>

class ScriptedFlushDelivery final : public FlushDelivery
{
public:
    struct Call {
        FlushBatch batch;
        std::function<bool()> forcedNow;
        std::shared_ptr<const ProcessingTicket> cancel;
        bool answered = false;
        std::optional<Delivered> answer;
        std::coroutine_handle<> waiting;
    };

    QList<std::shared_ptr<Call>> calls;
    bool holds = false;
    std::optional<Delivered> answer = Delivered{QStringLiteral("✓ pasted into editor"), true, std::nullopt, false, true,
                                                false};

    QCoro::Task<std::optional<Delivered>> deliver(FlushBatch batch, std::function<bool()> forcedNow,
                                                  std::shared_ptr<const ProcessingTicket> cancel) override
    {
        auto call = std::make_shared<Call>();
        call->batch = std::move(batch);
        call->forcedNow = std::move(forcedNow);
        call->cancel = std::move(cancel);
        call->answer = answer;
        call->answered = !holds;
        calls.append(call);
        co_await Answered{*call};
        co_return call->answer;
    }

    // The `index`th held batch ends with `delivered` (none: its polish was cancelled).
    void finish(qsizetype index, std::optional<Delivered> delivered)
    {
        const std::shared_ptr<Call> call = calls[index];
        call->answer = std::move(delivered);
        call->answered = true;
        if (auto handle = std::exchange(call->waiting, {}))
            handle.resume();
    }

    [[nodiscard]] QStringList joinedTexts() const
    {
        QStringList texts;
        for (const auto &call : calls)
            texts.append(call->batch.joined);
        return texts;
    }

private:
    struct Answered {
        Call &call;
        [[nodiscard]] bool await_ready() const noexcept { return call.answered; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { call.waiting = handle; }
        void await_resume() const noexcept { }
    };
};
