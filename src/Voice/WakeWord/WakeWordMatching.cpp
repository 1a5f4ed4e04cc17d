#include "Voice/WakeWord/WakeWordMatching.h"

namespace WakeWordMatching
{
bool isWakeWordTrimCharacter(QChar c)
{
    return c.isSpace();
}

QString trimWakeWordTrimCharacters(const QString &text)
{
    return text.trimmed();
}

std::optional<WakeWordRange> invocationRange(const QString &, const QString &, bool)
{
    return std::nullopt;
}

std::optional<FuzzyWakeWordMatch> findFuzzyWakeWordMatch(const QString &, const QStringList &,
                                                         const WakeWordFuzzyThresholds &, std::optional<qsizetype>)
{
    return std::nullopt;
}

std::optional<QString> stripLeadingExactInvocation(const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> stripLeadingInvocation(const QString &, const QStringList &)
{
    return std::nullopt;
}

std::optional<QString> stripLeadingInvocation(const QString &, const QString &, const WakeWordFuzzyThresholds &)
{
    return std::nullopt;
}

std::optional<RepeatedInvocationStrip> stripOnlyRepeatedLeadingInvocations(const QString &, const QStringList &, int,
                                                                           const QStringList &,
                                                                           const WakeWordFuzzyThresholds &)
{
    return std::nullopt;
}

QStringList deduplicated(const QStringList &phrases)
{
    return phrases;
}

QStringList stripInvocationCandidates(const QStringList &phrases)
{
    return phrases;
}

QStringList longestFirst(const QStringList &phrases)
{
    return phrases;
}
}
