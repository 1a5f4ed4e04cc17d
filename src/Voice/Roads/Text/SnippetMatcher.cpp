#include "Voice/Roads/Text/SnippetMatcher.h"

#include "Core/GraphemeText.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Platform/Workspace/ApplicationEquivalents.h"
#include "Voice/Roads/Text/TextKeys.h"

using namespace Qt::StringLiterals;

namespace
{
// The host and every desktop id that stands for the same application, lower-cased: a snippet
// limited to an application matches under any of its identifiers.
QStringList hostKeys(const QString &host)
{
    QStringList keys = ApplicationEquivalents::lookupKeys(host);
    keys += ApplicationEquivalents::linuxIDs(ApplicationEquivalents::designID(host));
    for (QString &key : keys)
        key = key.toLower();
    return keys;
}

bool appliesToHost(const Snippet &snippet, const std::optional<QString> &host)
{
    if (!host)
        return true;
    const QStringList allowed = snippet.allowedApplicationIDs();
    if (allowed.isEmpty())
        return true;
    if (host->isEmpty())
        return false;
    const QStringList keys = hostKeys(*host);
    return std::any_of(keys.cbegin(), keys.cend(), [&](const QString &key) { return allowed.contains(key); });
}
}

SnippetMatcher::SnippetMatcher(ModelContainer &container, SnippetVariableSources sources, Clock &clock)
    : m_container(container)
    , m_sources(std::move(sources))
    , m_clock(clock)
{
}

SnippetMatcher::LoadedSet SnippetMatcher::loadSnippetsAndFingerprint(const std::optional<QString> &hostApplicationID) const
{
    FetchDescriptor descriptor;
    descriptor.sortBy = {{Snippet::LastUsedAt, false}, {Snippet::Id, true}};
    descriptor.limit = kFetchLimit;
    StoreError error;
    const auto records = m_container.mainContext().fetch<Snippet>(descriptor, &error);
    if (error.isSet())
        return {};

    LoadedSet loaded;
    quint64 h = static_cast<quint64>(records.size());
    for (const auto &record : records) {
        const QString key = TextKeys::normalised(record->trigger()).toLower();
        const QString body = TextKeys::normalised(record->body());
        if (key.isEmpty() || body.isEmpty() || GraphemeText::count(key) < 2)
            continue;
        h = TextKeys::fold(h, TextKeys::fnvFold(record->id().toString(QUuid::WithoutBraces).toUpper()));
        h = TextKeys::fold(h, TextKeys::fnvFold(key));
        h = TextKeys::fold(h, TextKeys::fnvFold(body));
        h = TextKeys::fold(h, record->enabled() ? 1 : 0);
        h = TextKeys::fold(h, TextKeys::fnvFold(record->enabledApplicationIDs().toLower()));
        // Switched-off and out-of-scope snippets still count above, so toggling one renews the cache.
        if (!record->enabled() || !appliesToHost(*record, hostApplicationID))
            continue;
        loaded.snippets.append({record->id(), key, body, record->useCount(), record->lastUsedAt(),
                                Snippet::rawValue(record->snippetMode())});
    }
    loaded.fingerprint = h;
    return loaded;
}

QList<SnippetHit> SnippetMatcher::detect(const QString &transcript, const std::optional<QString> &hostApplicationID)
{
    const QString text = transcript.normalized(QString::NormalizationForm_C);
    if (text.isEmpty())
        return {};
    const LoadedSet loaded = loadSnippetsAndFingerprint(hostApplicationID);
    if (loaded.snippets.isEmpty())
        return {};
    m_patterns.adopt(loaded.fingerprint);

    QList<SnippetHit> hits;
    for (const LoadedSnippet &snippet : loaded.snippets) {
        const auto pattern = m_patterns.pattern(snippet.normalisedKey);
        if (!pattern)
            continue;
        const qint64 triggerLength = GraphemeText::count(snippet.normalisedKey);
        auto matches = pattern->globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            hits.append({snippet.id, snippet.body, match.capturedStart(), match.capturedEnd(), triggerLength,
                         snippet.useCount, snippet.lastUsedAt, snippet.mode});
        }
    }
    return resolveOverlaps(std::move(hits));
}

bool SnippetMatcher::hasActiveSnippets() const
{
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::equal(Snippet::Enabled, true);
    descriptor.limit = 1;
    StoreError error;
    const int count = m_container.mainContext().fetchCount<Snippet>(descriptor, &error);
    return !error.isSet() && count > 0;
}
