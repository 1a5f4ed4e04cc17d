// Compiled whole-word patterns of one rule set, kept until the set's fingerprint changes.
#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <optional>

class WholeWordPatternCache
{
public:
    // Drops every pattern when `fingerprint` is not the one the cache was filled for.
    void adopt(quint64 fingerprint);
    // The pattern of `term`, compiled on first use; none for an empty term or one that does not
    // compile (tried again on the next call, never cached).
    [[nodiscard]] std::optional<QRegularExpression> pattern(const QString &term);

    [[nodiscard]] quint64 fingerprint() const { return m_fingerprint; }
    [[nodiscard]] qsizetype size() const { return m_compiled.size(); }

private:
    QHash<QString, QRegularExpression> m_compiled;
    quint64 m_fingerprint = 0;
};
