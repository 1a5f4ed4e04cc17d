#include "Voice/Roads/Text/WholeWordPatternCache.h"

#include "Voice/Roads/Text/TextKeys.h"

void WholeWordPatternCache::adopt(quint64 fingerprint)
{
    if (fingerprint == m_fingerprint)
        return;
    m_compiled.clear();
    m_fingerprint = fingerprint;
}

std::optional<QRegularExpression> WholeWordPatternCache::pattern(const QString &term)
{
    if (term.isEmpty())
        return std::nullopt;
    const auto cached = m_compiled.constFind(term);
    if (cached != m_compiled.cend())
        return *cached;
    QRegularExpression compiled = TextKeys::wholeWordPattern(term);
    if (!compiled.isValid())
        return std::nullopt;
    compiled.optimize();
    m_compiled.insert(term, compiled);
    return compiled;
}
