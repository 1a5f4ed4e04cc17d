// The always-on processing until transcription joins the road: every kept capture is discarded
// with its file, so nothing recorded lingers and nothing is delivered.
#pragma once

#include "Voice/Continuous/UtteranceProcessing.h"

#include <QFile>

class DiscardingUtteranceProcessing final : public UtteranceProcessing
{
public:
    QCoro::Task<std::optional<PendingUtterance>> process(KeptUtterance utterance,
                                                         std::shared_ptr<const ProcessingTicket>) override
    {
        QFile::remove(utterance.audioPath);
        co_return std::nullopt;
    }
};
