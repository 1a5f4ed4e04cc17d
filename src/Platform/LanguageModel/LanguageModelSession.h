// One conversation with the device's language model, opened with its instructions.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class LanguageModelSession
{
public:
    virtual ~LanguageModelSession() = default;

    // The model's text answer to `prompt`; none when the model failed to answer.
    virtual QCoro::Task<std::optional<QString>> respond(QString prompt) = 0;

protected:
    LanguageModelSession() = default;
    LanguageModelSession(const LanguageModelSession &) = default;
    LanguageModelSession &operator=(const LanguageModelSession &) = default;
};
