// Applies the user's taught dictionary entries to a finished text as whole-word, case-insensitive
// replacements that take on the letter case of the word they replace.
#pragma once

#include "Voice/Roads/Text/WholeWordPatternCache.h"

#include <QList>
#include <QString>

class Clock;
class ModelContainer;

class RegexReplacementApplier
{
public:
    // The newest entries considered per call.
    static constexpr int kFetchLimit = 1000;
    // No further rule starts once this much time has passed in one call.
    static constexpr qint64 kBudgetMs = 50;

    RegexReplacementApplier(ModelContainer &container, Clock &clock);

    // The text with every rule applied in turn, newest entry first; an empty text, or one with
    // no usable rule, comes back exactly as given. Never fails.
    [[nodiscard]] QString apply(const QString &text);

    // `replacement` cased after `matched`: all capitals, a capitalised word, or as stored.
    [[nodiscard]] static QString restoreCase(const QString &replacement, const QString &matched);

    // The fingerprint of the rule set the compiled patterns belong to (0 before any).
    [[nodiscard]] quint64 cachedFingerprint() const { return m_patterns.fingerprint(); }

private:
    struct Rule {
        QString from;
        QString to;
    };
    struct RuleSet {
        QList<Rule> rules;
        quint64 fingerprint = 0;
    };

    [[nodiscard]] RuleSet loadRulesAndFingerprint() const;

    ModelContainer &m_container;
    Clock &m_clock;
    WholeWordPatternCache m_patterns;
};
