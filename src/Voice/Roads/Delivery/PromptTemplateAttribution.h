// Which built-in prompt template a snippet was installed from, as far as the template catalog
// still knows it.
#pragma once

#include <QString>
#include <QUuid>

#include <optional>

class PromptTemplateAttribution
{
public:
    struct Source {
        QString templateID;
        // Each only when it was recorded at install time.
        std::optional<QString> installSourceApp;
        std::optional<QString> templateLocale;
    };

    virtual ~PromptTemplateAttribution() = default;

    // None when the snippet carries no attribution or its template is no longer in the catalog.
    [[nodiscard]] virtual std::optional<Source> templateSource(const QUuid &snippetID) const = 0;

    // Knows no attribution at all (until prompt templates can be installed as snippets).
    [[nodiscard]] static const PromptTemplateAttribution &none();

protected:
    PromptTemplateAttribution() = default;
    PromptTemplateAttribution(const PromptTemplateAttribution &) = default;
    PromptTemplateAttribution &operator=(const PromptTemplateAttribution &) = default;
};
