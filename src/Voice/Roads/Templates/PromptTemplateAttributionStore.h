// Which prompt template each installed snippet came from, with the link's source tool and
// language, kept in the settings and never removed.
#pragma once

#include "Voice/Roads/Delivery/PromptTemplateAttribution.h"

#include <QString>
#include <QUuid>

#include <optional>

class SettingsStore;

class PromptTemplateAttributionStore final : public PromptTemplateAttribution
{
public:
    struct InstallSource {
        std::optional<QString> sourceApp;
        std::optional<QString> locale;
    };

    explicit PromptTemplateAttributionStore(SettingsStore &settings);

    // Records the template (replacing an earlier one); an absent source tool or locale leaves an
    // earlier value for the snippet in place.
    void attribute(const QUuid &snippetID, const QString &templateID, const std::optional<QString> &sourceApp,
                   const std::optional<QString> &locale);
    [[nodiscard]] std::optional<QString> templateID(const QUuid &snippetID) const;
    [[nodiscard]] InstallSource source(const QUuid &snippetID) const;

    // PromptTemplateAttribution: only templates the catalog still has.
    [[nodiscard]] std::optional<Source> templateSource(const QUuid &snippetID) const override;

    // The canonical text of a snippet id under which its entries are kept.
    [[nodiscard]] static QString entryKey(const QUuid &snippetID);

private:
    SettingsStore &m_settings;
};
