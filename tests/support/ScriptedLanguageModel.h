// A language-model double: available or not, answering from a script and recording every
// session it opened and every prompt it was sent.
#pragma once

#include "Platform/LanguageModel/LanguageModel.h"

#include <QList>
#include <QStringList>

class ScriptedLanguageModel final : public LanguageModel
{
public:
    struct Exchange {
        QString instructions;
        QString prompt;
    };

    void setAvailable(bool available) { m_available = available; }
    // The answer to every prompt from now on; none makes the model fail.
    void setAnswer(std::optional<QString> answer) { m_answer = std::move(answer); }
    [[nodiscard]] int sessionsCreated() const { return m_sessions; }
    [[nodiscard]] const QList<Exchange> &exchanges() const { return m_exchanges; }

    [[nodiscard]] bool isAvailable() const override { return m_available; }
    [[nodiscard]] std::unique_ptr<LanguageModelSession> createSession(const QString &instructions) override
    {
        ++m_sessions;
        return std::make_unique<Session>(*this, instructions);
    }

private:
    class Session final : public LanguageModelSession
    {
    public:
        Session(ScriptedLanguageModel &model, QString instructions)
            : m_model(model)
            , m_instructions(std::move(instructions))
        {
        }
        QCoro::Task<std::optional<QString>> respond(QString prompt) override
        {
            m_model.m_exchanges.append({m_instructions, prompt});
            co_return m_model.m_answer;
        }

    private:
        ScriptedLanguageModel &m_model;
        QString m_instructions;
    };

    bool m_available = true;
    std::optional<QString> m_answer;
    int m_sessions = 0;
    QList<Exchange> m_exchanges;
};
