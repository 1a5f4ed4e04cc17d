// The static half of the snippet matcher: ranking hits, making markers, and swapping markers
// and bodies around the polish.
#include "Voice/Roads/Text/SnippetMatcher.h"

#include "Core/Clock.h"
#include "Platform/Workspace/AppBundleNames.h"
#include "Voice/Roads/Text/SnippetVariableResolver.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const QList<int> kMarkerDigits{8, 16, 24, 32};

bool overlap(const SnippetHit &a, const SnippetHit &b)
{
    if (a.start >= a.end || b.start >= b.end)
        return false;
    return a.start < b.end && b.start < a.end;
}

// True when `a` ranks before `b`.
bool ranksBefore(const SnippetHit &a, const SnippetHit &b)
{
    if (a.triggerLength != b.triggerLength)
        return a.triggerLength > b.triggerLength;
    if (a.useCount != b.useCount)
        return a.useCount > b.useCount;
    if (a.lastUsedAt.has_value() != b.lastUsedAt.has_value())
        return a.lastUsedAt.has_value();
    if (a.lastUsedAt && *a.lastUsedAt != *b.lastUsedAt)
        return *a.lastUsedAt > *b.lastUsedAt;
    return a.start < b.start;
}
}

QList<SnippetHit> SnippetMatcher::resolveOverlaps(QList<SnippetHit> hits)
{
    if (hits.size() < 2)
        return hits;
    std::stable_sort(hits.begin(), hits.end(), ranksBefore);
    QList<SnippetHit> kept;
    for (const SnippetHit &hit : std::as_const(hits)) {
        const bool clashes = std::any_of(kept.cbegin(), kept.cend(), [&](const SnippetHit &k) { return overlap(k, hit); });
        if (!clashes)
            kept.append(hit);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const SnippetHit &a, const SnippetHit &b) { return a.start < b.start; });
    return kept;
}

QString SnippetMatcher::makeMarker(const QUuid &snippetID, const QSet<QString> &used)
{
    const QString digits = snippetID.toString(QUuid::Id128);
    const QString prefix = QString::fromUtf16(kMarkerPrefix);
    for (const int n : kMarkerDigits) {
        const QString candidate = prefix + digits.left(n) + u'⟧';
        if (!used.contains(candidate))
            return candidate;
    }
    return prefix + digits + QString::number(used.size()) + u'⟧';
}

SnippetMatcher::Substitution SnippetMatcher::substituteMarkers(const QString &transcript, const QList<SnippetHit> &hits,
                                                               const std::optional<QString> &hostApplicationID) const
{
    if (hits.isEmpty())
        return {transcript, {}};

    QString text = transcript.normalized(QString::NormalizationForm_C);
    SnippetVariableResolver::Overrides overrides;
    // Bodies name the application dictated into, even if another one has come forward since.
    if (hostApplicationID && !hostApplicationID->isEmpty())
        overrides.frontmostApp = AppBundleNames::shortName(*hostApplicationID);
    const SnippetVariableResolver resolver(m_clock.now(), QLocale(), m_sources, overrides);

    QList<SnippetHit> lastFirst = hits;
    std::stable_sort(lastFirst.begin(), lastFirst.end(),
                     [](const SnippetHit &a, const SnippetHit &b) { return a.start > b.start; });
    QSet<QString> used;
    QList<SnippetExpansionPayload> expansions;
    for (const SnippetHit &hit : std::as_const(lastFirst)) {
        const QString marker = makeMarker(hit.snippetID, used);
        used.insert(marker);
        expansions.append({marker, resolver.resolve(hit.body), hit.mode});
        text.replace(hit.start, hit.length(), marker);
    }
    std::reverse(expansions.begin(), expansions.end());
    return {text, expansions};
}

QString SnippetMatcher::stripLeftoverMarkers(const QString &text, const QList<SnippetExpansionPayload> &expansions)
{
    const QString prefix = QString::fromUtf16(kMarkerPrefix);
    if (!text.contains(prefix))
        return text;
    static const QRegularExpression markerPattern(u"⟦S:[0-9a-fA-F]{8,40}⟧"_s);
    if (!markerPattern.isValid())
        return text;

    QHash<QString, QString> bodies;
    for (const SnippetExpansionPayload &expansion : expansions) {
        if (!bodies.contains(expansion.marker))
            bodies.insert(expansion.marker, expansion.body);
    }
    QList<QRegularExpressionMatch> matches;
    auto found = markerPattern.globalMatch(text);
    while (found.hasNext())
        matches.append(found.next());

    QString result = text;
    for (auto it = matches.crbegin(); it != matches.crend(); ++it)
        result.replace(it->capturedStart(), it->capturedLength(), bodies.value(it->captured()));
    return result.trimmed();
}
