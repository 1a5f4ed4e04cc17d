// The user's answer to a prompt template that would take over one of their own snippets: given
// by the snippets page's banner, carried out by whoever asked the question.
#pragma once

class PromptInstallConsent
{
public:
    enum class Answer {
        // The user's snippet becomes the template's.
        adopt,
        // The template is added beside it.
        keepApart,
    };

    virtual ~PromptInstallConsent() = default;
    // Does nothing when no question waits.
    virtual void answer(Answer reply) = 0;
};
