// Turns a prompt-template install link into a template snippet: parses the link, creates the
// snippet (or finds the one already standing for the template) and records where it came from.
// A link only ever adds text to the store; it never runs or opens anything.
#pragma once

#include "Voice/Roads/Templates/PromptTemplateDefinition.h"

#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

class Clock;
class ModelContainer;
class PromptTemplateAttributionStore;

// A parsed install link.
struct PromptTemplateInstallRequest {
    QString templateID;
    std::optional<QString> sourceApp;
    std::optional<QString> locale;

    friend bool operator==(const PromptTemplateInstallRequest &, const PromptTemplateInstallRequest &) = default;
};

struct PromptTemplateInstallOutcome {
    enum class Kind {
        // A new snippet stands for the template.
        installed,
        // A snippet already stood for the template (or the user let one of theirs take it over).
        alreadyInstalled,
        // One of the user's own snippets already says the template's trigger and body: nothing was
        // changed; install again with the user's answer.
        needsConsent,
    };

    Kind kind = Kind::installed;
    PromptTemplateDefinition definition;
    // The trigger of the snippet that stands (or would stand) for the template.
    QString trigger;
    QUuid snippetID;

    friend bool operator==(const PromptTemplateInstallOutcome &, const PromptTemplateInstallOutcome &) = default;
};

class PromptTemplateInstaller
{
public:
    // What to do with a user snippet that already holds the template's trigger and body.
    enum class ExistingSnippet {
        // Change nothing and report `needsConsent`.
        ask,
        // The user agreed: the snippet they were asked about becomes the template's snippet
        // (template mode, switched on).
        adopt,
        // The user declined: leave it alone and add the template beside it under a free trigger.
        keepApart,
    };

    PromptTemplateInstaller(ModelContainer &container, PromptTemplateAttributionStore &attribution, Clock &clock);

    // None for anything that is not a well-formed link to a known template with allowed values.
    [[nodiscard]] static std::optional<PromptTemplateInstallRequest> request(const QUrl &url);
    [[nodiscard]] static const QSet<QString> &allowedSourceApps();
    [[nodiscard]] static const QSet<QString> &allowedLocales();
    // `wanted` when free, else with " prompt", else " prompt 2", " prompt 3"…; `occupied` holds
    // lowercased triggers.
    [[nodiscard]] static QString uniqueTrigger(const QString &wanted, const QSet<QString> &occupied);

    // Main thread (the store's main context). None when the template is unknown or the store
    // could not be saved (nothing changed then). `askedAbout` is the snippet the user's answer
    // concerns (the `needsConsent` outcome's): `adopt` takes that one only, and only while it still
    // says the template; otherwise the answer is stale and the install asks again.
    std::optional<PromptTemplateInstallOutcome> install(const PromptTemplateInstallRequest &request,
                                                        ExistingSnippet existing = ExistingSnippet::ask,
                                                        const QUuid &askedAbout = {});

private:
    ModelContainer &m_container;
    PromptTemplateAttributionStore &m_attribution;
    Clock &m_clock;
};
