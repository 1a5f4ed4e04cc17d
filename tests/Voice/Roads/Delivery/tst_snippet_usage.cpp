/*
 * Checks how SnippetUsageBumper::bump() turns a list of snippet hits into raised use counts in the
 * store and analytics events about the templates behind them. init() saves two snippets in a new
 * store for each test, a scripted attribution says which snippets came from a template, and a
 * recording sink keeps the events. Saved counts are read back through a fresh context, so they
 * come from the store and not from objects the test already holds.
 */
#include "support/ManualClock.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Voice/Roads/Delivery/PromptTemplateAttribution.h"
#include "Voice/Roads/Delivery/SnippetUsageBumper.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TemporaryStore.h"

#include <QHash>
#include <QTimeZone>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Attributions as the template catalog would answer them.
class ScriptedAttribution final : public PromptTemplateAttribution
{
public:
    // Filled by the test; a snippet ID without an entry is answered as not coming from a template.
    QHash<QUuid, Source> sources;
    [[nodiscard]] std::optional<Source> templateSource(const QUuid &snippetID) const override
    {
        // Looks the ID up without inserting it, and keeps a missing entry apart from one whose
        // optional fields are empty.
        if (const auto it = sources.constFind(snippetID); it != sources.cend())
            return *it;
        return std::nullopt;
    }
};

SnippetHit hitOf(const QUuid &id)
{
    // Everything but the ID keeps its default, so the results below rest on the ID alone.
    SnippetHit hit;
    hit.snippetID = id;
    return hit;
}
}

class TestSnippetUsage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryStore> m_store;
    ManualClock m_clock;
    std::shared_ptr<Snippet> m_sign;
    std::shared_ptr<Snippet> m_address;

    // Valid between init() and cleanup(), while m_store is set.
    [[nodiscard]] ModelContext &context() { return m_store->container().mainContext(); }

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TemporaryStore>();
        QVERIFY(m_store->isOpen());
        m_clock.setNow(QDateTime(QDate(2026, 3, 7), QTime(9, 30), QTimeZone::utc()));
        m_sign = std::make_shared<Snippet>(u"sign off"_s, u"Best, Ana"_s);
        // Starts above zero so that a count which is overwritten instead of raised gets noticed.
        m_sign->setUseCount(4);
        m_address = std::make_shared<Snippet>(u"my address"_s, u"1 Main Street"_s);
        context().insert(m_sign);
        context().insert(m_address);
        // The rows must be saved before a test runs, or other contexts on this container would not
        // see them.
        QVERIFY(context().save());
    }
    void cleanup()
    {
        // The records are let go before the store they were inserted into.
        m_sign.reset();
        m_address.reset();
        m_store.reset();
    }

    void countsEveryHitAndReportsTemplateUse()
    {
        // This ID was never inserted, which looks to bump() like a snippet deleted after its hit
        // was made.
        const QUuid deleted = QUuid::createUuid();
        ScriptedAttribution attribution;
        attribution.sources.insert(m_sign->id(), {u"email-signoff"_s, u"com.apple.mail"_s, u"en"_s});
        attribution.sources.insert(deleted, {u"meeting-notes"_s, std::nullopt, std::nullopt});
        RecordingAnalyticsSink analytics;
        // Three hits for the sign-off, one for the address and one for the missing snippet. The
        // repeated hits are not adjacent, so they have to be gathered by ID across the whole list.
        const QList<SnippetHit> hits{hitOf(m_sign->id()), hitOf(m_address->id()), hitOf(m_sign->id()),
                                     hitOf(deleted), hitOf(m_sign->id())};
        SnippetUsageBumper::bump(hits, m_store->container(), m_clock, attribution, analytics);

        auto fresh = m_store->container().makeContext();
        const auto stored = fresh->fetch<Snippet>();
        // The hit on the missing snippet must not create a row.
        QCOMPARE(stored.size(), 2);
        for (const auto &snippet : stored) {
            // The sign-off goes from 4 to 4 + 3 = 7 and the address from 0 to 1.
            QCOMPARE(snippet->useCount(), snippet->id() == m_sign->id() ? 7 : 1);
            QCOMPARE(snippet->lastUsedAt(), m_clock.now());
        }
        // From the hits, not the rows: a template snippet deleted meanwhile still counts.
        QCOMPARE(analytics.events.size(), 2);
        // Indexed by template, so the order in which the events are sent does not matter.
        QHash<QString, QVariantMap> byTemplate;
        for (const auto &[name, properties] : analytics.events) {
            QCOMPARE(name, u"prompt_template_used"_s);
            byTemplate.insert(properties.value(u"template_id"_s).toString(), properties);
        }
        // The whole map is compared, so an extra or missing property fails as well. The three hits
        // arrive as one event with occurrences 3.
        QCOMPARE(byTemplate.value(u"email-signoff"_s),
                 (QVariantMap{{u"template_id"_s, u"email-signoff"_s}, {u"occurrences"_s, qint64(3)},
                              {u"install_source_app"_s, u"com.apple.mail"_s}, {u"template_locale"_s, u"en"_s}}));
        // Source fields that are not set are left out of the event instead of being sent empty.
        QCOMPARE(byTemplate.value(u"meeting-notes"_s),
                 (QVariantMap{{u"template_id"_s, u"meeting-notes"_s}, {u"occurrences"_s, qint64(1)}}));
    }

    // With no hit on a stored snippet even the known template goes unreported, unlike in the test
    // above, where stored snippets were hit alongside it.
    void nothingChangesWithoutALiveSnippet()
    {
        const QUuid deleted = QUuid::createUuid();
        ScriptedAttribution attribution;
        attribution.sources.insert(deleted, {u"meeting-notes"_s, std::nullopt, std::nullopt});
        RecordingAnalyticsSink analytics;
        SnippetUsageBumper::bump({hitOf(deleted)}, m_store->container(), m_clock, attribution, analytics);
        // An empty list is valid input and does nothing.
        SnippetUsageBumper::bump({}, m_store->container(), m_clock, attribution, analytics);
        QVERIFY(analytics.events.isEmpty());
        QCOMPARE(m_sign->useCount(), 4);
        QVERIFY(!m_address->lastUsedAt());
    }

    void withoutAttributionOnlyTheCountsRise()
    {
        RecordingAnalyticsSink analytics;
        // Both hits are for one snippet within a single call, so its count must rise by 2.
        SnippetUsageBumper::bump({hitOf(m_address->id()), hitOf(m_address->id())}, m_store->container(), m_clock,
                                 PromptTemplateAttribution::none(), analytics);
        auto fresh = m_store->container().makeContext();
        FetchDescriptor descriptor;
        // The other snippet is in the store too; the predicate narrows the fetch to the one that
        // was hit.
        descriptor.predicate = Predicate::equal(Snippet::Id, QVariant::fromValue(m_address->id()));
        const auto stored = fresh->fetch<Snippet>(descriptor);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first()->useCount(), 2);
        QVERIFY(stored.first()->lastUsedAt());
    }
};

QTEST_GUILESS_MAIN(TestSnippetUsage)
#include "tst_snippet_usage.moc"
