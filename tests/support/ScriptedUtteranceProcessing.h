// Always-on processing that holds each kept utterance until the test answers it: with a transcript
// to queue, or with nothing (dropped) and what the drop reports. Like the real processing it owns
// the primary file and deletes it when it answers.
#pragma once

#include "Voice/Roads/Continuous/UtteranceProcessing.h"

#include <QFile>
#include <QList>

#include <coroutine>

class ScriptedUtteranceProcessing final : public UtteranceProcessing
{
public:
    struct Call {
        KeptUtterance utterance;
        std::shared_ptr<const ProcessingTicket> ticket;
        bool answered = false;
        std::optional<PendingUtterance> result;
        UtteranceReport report;
        std::coroutine_handle<> waiting;
    };

    QList<std::shared_ptr<Call>> calls;
    // What the screen at the end of each capture drops it with; none lets every capture through.
    std::optional<UtteranceReport> earlyDrop;

    std::optional<UtteranceReport> rejectEarly(const KeptUtterance &) override { return earlyDrop; }

    QCoro::Task<ProcessedUtterance> process(KeptUtterance utterance,
                                            std::shared_ptr<const ProcessingTicket> ticket) override
    {
        auto call = std::make_shared<Call>();
        call->utterance = std::move(utterance);
        call->ticket = std::move(ticket);
        calls.append(call);
        co_await Answered{*call};
        QFile::remove(call->utterance.audioPath);
        co_return ProcessedUtterance{call->result, call->report};
    }

    // The `index`th utterance comes out transcribed as `transcript`.
    void queue(qsizetype index, const QString &transcript)
    {
        PendingUtterance transcribed;
        transcribed.text = transcript;
        calls[index]->result = transcribed;
        finish(index);
    }
    // The same with what else the processing found (its end, language, owner score).
    void queue(qsizetype index, const PendingUtterance &transcribed)
    {
        calls[index]->result = transcribed;
        finish(index);
    }
    // The `index`th utterance is dropped.
    void drop(qsizetype index, const UtteranceReport &report = {})
    {
        calls[index]->report = report;
        finish(index);
    }

private:
    struct Answered {
        Call &call;
        [[nodiscard]] bool await_ready() const noexcept { return call.answered; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { call.waiting = handle; }
        void await_resume() const noexcept { }
    };

    void finish(qsizetype index)
    {
        const std::shared_ptr<Call> call = calls[index];
        call->answered = true;
        if (auto handle = std::exchange(call->waiting, {}))
            handle.resume();
    }
};
