// A snippet marker in text sent for polish, with the body that belongs where it stands.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

struct SnippetExpansionPayload {
    // "⟦S:" hexadecimal digits "⟧", as the snippet matcher writes it into the text.
    QString marker;
    QString body;
    // "auto", "literal" or "template".
    std::optional<QString> mode;

    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const SnippetExpansionPayload &, const SnippetExpansionPayload &) = default;
};

size_t qHash(const SnippetExpansionPayload &payload, size_t seed = 0);
