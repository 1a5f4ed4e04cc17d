#include "Voice/Roads/Delivery/SnippetUsageBumper.h"

#include "Core/Clock.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Voice/Roads/Delivery/DeliveryLogging.h"
#include "Voice/Roads/Delivery/PromptTemplateAttribution.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace
{
class NoAttribution final : public PromptTemplateAttribution
{
public:
    [[nodiscard]] std::optional<Source> templateSource(const QUuid &) const override { return std::nullopt; }
};

void reportTemplateUse(const QHash<QUuid, qint64> &counts, const PromptTemplateAttribution &attribution,
                       AnalyticsSink &analytics)
{
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const auto source = attribution.templateSource(it.key());
        if (!source)
            continue;
        QVariantMap properties{{u"template_id"_s, source->templateID}, {u"occurrences"_s, it.value()}};
        if (source->installSourceApp)
            properties.insert(u"install_source_app"_s, *source->installSourceApp);
        if (source->templateLocale)
            properties.insert(u"template_locale"_s, *source->templateLocale);
        analytics.track(u"prompt_template_used"_s, properties);
    }
}
}

const PromptTemplateAttribution &PromptTemplateAttribution::none()
{
    static const NoAttribution attribution;
    return attribution;
}

void SnippetUsageBumper::bump(const QList<SnippetHit> &hits, ModelContainer &container, const Clock &clock,
                              const PromptTemplateAttribution &attribution, AnalyticsSink &analytics)
{
    if (hits.isEmpty())
        return;
    QHash<QUuid, qint64> counts;
    for (const SnippetHit &hit : hits)
        ++counts[hit.snippetID];

    QVariantList ids;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ids.append(QVariant::fromValue(it.key()));
    ModelContext &context = container.mainContext();
    StoreError error;
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::oneOf(Snippet::Id, ids);
    const auto snippets = context.fetch<Snippet>(descriptor, &error);
    if (error.isSet()) {
        qCWarning(lcDelivery) << "snippet use not counted, fetch failed:" << error.message;
        return;
    }
    // Every snippet of the call was deleted meanwhile: nothing to count and nothing to report.
    if (snippets.isEmpty())
        return;

    const QDateTime now = clock.now();
    for (const auto &snippet : snippets) {
        snippet->setUseCount(snippet->useCount() + counts.value(snippet->id()));
        snippet->setLastUsedAt(now);
    }
    if (StoreError saveError; !context.save(&saveError))
        qCWarning(lcDelivery) << "snippet use not saved:" << saveError.message;

    // From the hit counts, not the fetched rows: a template snippet deleted meanwhile still counts.
    reportTemplateUse(counts, attribution, analytics);
}
