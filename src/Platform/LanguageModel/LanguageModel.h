// The device's own language model: whether one is offered, and sessions that answer prompts.
#pragma once

#include "Platform/LanguageModel/LanguageModelSession.h"

#include <memory>

class LanguageModel
{
public:
    virtual ~LanguageModel() = default;

    // Whether the model can answer now; nothing else is asked of it otherwise.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    // A session that follows `instructions` for every prompt; none when one cannot be made.
    [[nodiscard]] virtual std::unique_ptr<LanguageModelSession> createSession(const QString &instructions) = 0;

protected:
    LanguageModel() = default;
    LanguageModel(const LanguageModel &) = default;
    LanguageModel &operator=(const LanguageModel &) = default;
};
