// One occurrence of a snippet trigger in a transcript, with what ranks it against overlapping ones.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

struct SnippetHit {
    QUuid snippetID;
    // The snippet's body, trimmed and composed; its variables are resolved only at substitution.
    QString body;
    // Half-open range in UTF-16 positions of the transcript's NFC form.
    qsizetype start = 0;
    qsizetype end = 0;
    // User-perceived characters of the normalised trigger.
    qint64 triggerLength = 0;
    qint64 useCount = 0;
    std::optional<QDateTime> lastUsedAt;
    // "auto", "literal" or "template".
    QString mode;

    [[nodiscard]] qsizetype length() const { return end - start; }
    friend bool operator==(const SnippetHit &, const SnippetHit &) = default;
};
