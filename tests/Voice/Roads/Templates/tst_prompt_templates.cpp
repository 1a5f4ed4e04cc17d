/*
 * Follows a prompt template from its link to the usage report. A link is parsed into a request,
 * the installer turns the request into a snippet in the store, and the attribution store records
 * in the settings which template and link the snippet came from. When a user's snippet already has
 * the template's text, installing takes two calls: the first asks and returns the snippet's id,
 * the second carries the answer together with that id. The tests share fixture members, which
 * init() rebuilds or resets before each run.
 */
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Voice/Roads/Delivery/SnippetUsageBumper.h"
#include "Voice/Roads/Templates/PromptTemplateAttributionStore.h"
#include "Voice/Roads/Templates/PromptTemplateCatalog.h"
#include "Voice/Roads/Templates/PromptTemplateInstaller.h"
#include "Voice/Roads/Templates/PromptTemplateSettings.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TemporaryStore.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

using Kind = PromptTemplateInstallOutcome::Kind;
using Existing = PromptTemplateInstaller::ExistingSnippet;

// Lets the enum be stored in a QVariant, which is how a data row passes the expected Kind to its
// test.
Q_DECLARE_METATYPE(PromptTemplateInstallOutcome::Kind)

class TestPromptTemplates : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryStore> m_store;
    // The settings file lives in the temporary store's folder, and the attribution store and
    // installer below are built on these members in turn, so the declaration order is also the
    // order of construction in init().
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<PromptTemplateAttributionStore> m_attribution;
    std::unique_ptr<PromptTemplateInstaller> m_installer;
    // The clock is not recreated between tests; init() sets it back to a fixed time, so an advance
    // in one test does not reach the next.
    ManualClock m_clock;

    [[nodiscard]] ModelContext &context() { return m_store->container().mainContext(); }
    [[nodiscard]] QList<std::shared_ptr<Snippet>> snippets() { return context().fetch<Snippet>(); }
    // The lookup is dereferenced without a check, so these tests depend on the catalog keeping a
    // template with the id "debug-fix".
    [[nodiscard]] PromptTemplateDefinition debugFix() const { return *PromptTemplateCatalog::templateByID(u"debug-fix"_s); }

    // Stands for a snippet the user wrote: it is saved disabled and keeps its automatic mode. An
    // adopted template snippet is enabled and templated, so any takeover shows in both properties.
    std::shared_ptr<Snippet> addUserSnippet(const QString &trigger, const QString &body)
    {
        auto snippet = std::make_shared<Snippet>(trigger, body, m_clock.now());
        snippet->setEnabled(false);
        context().insert(snippet);
        // QVERIFY expands to a plain return on failure, which does not compile in a function that
        // returns a value, hence the lambda. A failed save marks the test as failed but does not
        // stop it here.
        [&] { QVERIFY(context().save()); }();
        return snippet;
    }
    // By default the call asks and names no snippet, as askedAbout is then a null id. The result
    // is empty when nothing could be installed, for example for an unknown template or a refused
    // save, so callers that expect success can dereference it.
    std::optional<PromptTemplateInstallOutcome> install(const QString &id, Existing existing = Existing::ask,
                                                        std::optional<QString> app = {},
                                                        std::optional<QString> lang = {}, const QUuid &askedAbout = {})
    {
        return m_installer->install({id, std::move(app), std::move(lang)}, existing, askedAbout);
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and again before every data row, so no row sees
    // snippets or settings left by another.
    void init()
    {
        m_store = std::make_unique<TemporaryStore>();
        QVERIFY(m_store->isOpen());
        m_settings = std::make_unique<SettingsStore>(m_store->filePath(u"nolvar.conf"_s));
        m_attribution = std::make_unique<PromptTemplateAttributionStore>(*m_settings);
        m_installer = std::make_unique<PromptTemplateInstaller>(m_store->container(), *m_attribution, m_clock);
        m_clock.setNow(QDateTime(QDate(2026, 5, 4), QTime(12, 0), QTimeZone::utc()));
    }
    void cleanup()
    {
        // Released in the reverse order of construction, because the installer was given the
        // attribution store and the store's container, and the attribution store was given the
        // settings.
        m_installer.reset();
        m_attribution.reset();
        m_settings.reset();
        m_store.reset();
    }

    void linksParseOnlyInTheirExactForm_data()
    {
        QTest::addColumn<QString>("link");
        // Empty: the link is refused.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("lang");
        QTest::newRow("bare") << u"nolvar://prompts/add/debug-fix"_s << u"debug-fix"_s << QString() << QString();
        // Scheme and host are case-insensitive in a URL, so capitals are accepted there. The path
        // is not, and the "capital verb" and "capital id" rows below are refused.
        QTest::newRow("capital scheme and host") << u"NOLVAR://PROMPTS/add/debug-fix"_s << u"debug-fix"_s << QString()
                                                 << QString();
        QTest::newRow("trailing slash") << u"nolvar://prompts/add/ui-polish/"_s << u"ui-polish"_s << QString() << QString();
        QTest::newRow("app and lang") << u"nolvar://prompts/add/debug-fix?app=cursor&lang=ru"_s << u"debug-fix"_s
                                      << u"cursor"_s << u"ru"_s;
        QTest::newRow("region locale") << u"nolvar://prompts/add/write-tests?lang=zh-TW"_s << u"write-tests"_s
                                       << QString() << u"zh-TW"_s;
        // An app without a value does not spoil the link. The test reads a missing app as an empty
        // string, so it does not tell whether the request holds no app or an empty one.
        QTest::newRow("app without value") << u"nolvar://prompts/add/debug-fix?app="_s << u"debug-fix"_s << QString()
                                           << QString();
        QTest::newRow("capital verb") << u"nolvar://prompts/ADD/debug-fix"_s << QString() << QString() << QString();
        QTest::newRow("capital id") << u"nolvar://prompts/add/Debug-fix"_s << QString() << QString() << QString();
        QTest::newRow("app in other case") << u"nolvar://prompts/add/debug-fix?app=Cursor"_s << QString() << QString()
                                           << QString();
        QTest::newRow("region in lower case") << u"nolvar://prompts/add/debug-fix?lang=zh-tw"_s << QString()
                                              << QString() << QString();
        // One unknown query item refuses the whole link, even though the app beside it is valid;
        // it is not just dropped.
        QTest::newRow("other query item") << u"nolvar://prompts/add/debug-fix?app=cursor&x=1"_s << QString()
                                          << QString() << QString();
        QTest::newRow("app twice") << u"nolvar://prompts/add/debug-fix?app=cursor&app=codex"_s << QString()
                                   << QString() << QString();
        QTest::newRow("three segments") << u"nolvar://prompts/add/debug-fix/more"_s << QString() << QString()
                                        << QString();
        QTest::newRow("verb alone") << u"nolvar://prompts/add"_s << QString() << QString() << QString();
        QTest::newRow("65 characters") << u"nolvar://prompts/add/"_s + QString(65, u'a') << QString() << QString()
                                       << QString();
        QTest::newRow("unknown template") << u"nolvar://prompts/add/make-coffee"_s << QString() << QString() << QString();
        // The encoded slashes must not let the link pass as debug-fix with something after it.
        QTest::newRow("encoded slash") << u"nolvar://prompts/add/debug-fix%2F..%2Fx"_s << QString() << QString()
                                       << QString();
        QTest::newRow("shell in the id") << u"nolvar://prompts/add/debug-fix;rm%20-rf"_s << QString() << QString()
                                         << QString();
        QTest::newRow("other host") << u"nolvar://auth/add/debug-fix"_s << QString() << QString() << QString();
        QTest::newRow("other scheme") << u"https://prompts/add/debug-fix"_s << QString() << QString() << QString();
        QTest::newRow("no scheme") << u"prompts/add/debug-fix"_s << QString() << QString() << QString();
    }
    void linksParseOnlyInTheirExactForm()
    {
        QFETCH(QString, link);
        QFETCH(QString, id);
        QFETCH(QString, app);
        QFETCH(QString, lang);
        const auto request = PromptTemplateInstaller::request(QUrl(link));
        // For a refused link the app and lang columns mean nothing, so the test ends before
        // reading them.
        if (id.isEmpty()) {
            QVERIFY(!request);
            return;
        }
        QVERIFY(request);
        QCOMPARE(request->templateID, id);
        QCOMPARE(request->sourceApp.value_or(QString()), app);
        QCOMPARE(request->locale.value_or(QString()), lang);
    }

    // Every template can be linked to, and each installs under a trigger of its own.
    void everyTemplateIsReachableByItsLink()
    {
        const QList<PromptTemplateDefinition> &all = PromptTemplateCatalog::all();
        // Adding or removing a template means changing this number.
        QCOMPARE(all.size(), 8);
        QSet<QString> triggers;
        for (const PromptTemplateDefinition &definition : all) {
            const auto request = PromptTemplateInstaller::request(QUrl(u"nolvar://prompts/add/"_s + definition.id));
            QVERIFY2(request && request->templateID == definition.id, qPrintable(definition.id));
            // Triggers are compared without regard to case, so two that differ in capitals alone
            // would collapse into one set entry and fail the size check below.
            triggers.insert(definition.trigger.toLower());
            // The limits are inclusive and count UTF-16 units: a body of 450 or 570 passes, 449 or
            // 571 does not. A trailing newline in the body also fails.
            QVERIFY2(!definition.body.endsWith(u'\n') && definition.body.size() >= 450 && definition.body.size() <= 570,
                     qPrintable(definition.id));
        }
        QCOMPARE(triggers.size(), all.size());
        // Lookup by id is case-sensitive, which agrees with the refused "capital id" link.
        QVERIFY(!PromptTemplateCatalog::templateByID(u"Debug-fix"_s));
    }

    // Three links for the same template must leave one snippet. The later ones carry other app and
    // language values, so the checks on the source show that the first install's values stay.
    void installCreatesOneTemplateSnippetAndThenFindsIt()
    {
        const auto first = install(u"debug-fix"_s, Existing::ask, u"cursor"_s, u"ru"_s);
        QVERIFY(first);
        QCOMPARE(first->kind, Kind::installed);
        QCOMPARE(first->trigger, u"start debug brief"_s);
        QCOMPARE(snippets().size(), 1);
        const auto snippet = snippets().first();
        QCOMPARE(snippet->snippetMode(), Snippet::SnippetMode::templated);
        QVERIFY(snippet->enabled());
        QCOMPARE(snippet->body(), debugFix().body);
        QCOMPARE(snippet->id(), first->snippetID);
        QCOMPARE(m_attribution->templateID(snippet->id()), u"debug-fix"_s);
        QCOMPARE(m_attribution->source(snippet->id()).sourceApp, u"cursor"_s);

        // Its own snippet still says the template's trigger and body: it is found, not asked about.
        const auto same = install(u"debug-fix"_s, Existing::ask, u"codex"_s);
        QCOMPARE(same->kind, Kind::alreadyInstalled);
        QCOMPARE(same->snippetID, snippet->id());

        // The user renamed it; a second link finds it, creates nothing and records nothing new.
        snippet->setTrigger(u"bug brief"_s);
        QVERIFY(context().save());
        const auto again = install(u"debug-fix"_s, Existing::ask, u"codex"_s, u"de"_s);
        QVERIFY(again);
        QCOMPARE(again->kind, Kind::alreadyInstalled);
        // The outcome gives the trigger as the user has it now, not the one in the catalog, so
        // whoever shows it names something that works.
        QCOMPARE(again->trigger, u"bug brief"_s);
        QCOMPARE(snippets().size(), 1);
        QCOMPARE(m_attribution->source(snippet->id()).sourceApp, u"cursor"_s);
        QCOMPARE(m_attribution->source(snippet->id()).locale, u"ru"_s);

        // An unknown id gives an empty result rather than an outcome kind, and creates nothing.
        QVERIFY(!install(u"make-coffee"_s));
        QCOMPARE(snippets().size(), 1);
    }

    // A taken trigger (any case, spaces around it) moves the template to a free one; the user's
    // snippets stay as they were.
    void takenTriggersGiveWayToAFreeOne()
    {
        // The trigger collides once trimmed and compared without case, but the body differs from
        // the template's. That makes it a taken trigger and not a copy of the template, so the
        // install goes ahead without asking.
        addUserSnippet(u"  START DEBUG BRIEF "_s, u"my own brief"_s);
        QCOMPARE(install(u"debug-fix"_s)->trigger, u"start debug brief prompt"_s);
        // The first install is found again; another template's taken trigger counts up.
        addUserSnippet(u"start test brief"_s, u"mine"_s);
        addUserSnippet(u"Start Test Brief Prompt"_s, u"mine too"_s);
        const auto outcome = install(u"write-tests"_s);
        QCOMPARE(outcome->kind, Kind::installed);
        // Both "start test brief" and "start test brief prompt" are taken, the second in other
        // capitals, so the search moves on to the first number, 2.
        QCOMPARE(outcome->trigger, u"start test brief prompt 2"_s);
        for (const auto &snippet : snippets()) {
            if (snippet->body().startsWith(u"mine"_s) || snippet->body() == u"my own brief"_s)
                QCOMPARE(snippet->snippetMode(), Snippet::SnippetMode::automatic);
        }
    }

    // A user snippet that already says the template's trigger and body is theirs: the link asks,
    // and only the user's answer changes anything.
    void anExistingSnippetChangesOnlyWhenTheUserAgrees()
    {
        // The capitals differ from the template's trigger, yet the snippet still counts as saying
        // the template, because the trigger match ignores case and the body is identical.
        const auto mine = addUserSnippet(u"Start Debug Brief"_s, debugFix().body);
        const QDateTime created = mine->updatedAt();
        // Moves the time from 12:00 to 12:01, so an update to the snippet while asking would show
        // as a changed updatedAt.
        m_clock.advance(60'000);

        const auto asked = install(u"debug-fix"_s, Existing::ask, u"cursor"_s);
        QVERIFY(asked);
        QCOMPARE(asked->kind, Kind::needsConsent);
        QCOMPARE(asked->snippetID, mine->id());
        QCOMPARE(asked->trigger, u"Start Debug Brief"_s);
        QCOMPARE(snippets().size(), 1);
        const auto unchanged = snippets().first();
        QVERIFY(!unchanged->enabled());
        QCOMPARE(unchanged->snippetMode(), Snippet::SnippetMode::automatic);
        QCOMPARE(unchanged->updatedAt(), created);
        QVERIFY(!m_attribution->templateID(mine->id()));
        // Asking leaves no record at all: the link's app, cursor, is not kept for later and has to
        // be passed again with the answer.
        QVERIFY(m_settings->keys().isEmpty());

        // The answer repeats the request with the id returned by the question. Adopting then
        // enables the snippet, makes it templated and stamps it 12:01, but leaves the user's
        // spelling of the trigger.
        const auto agreed = install(u"debug-fix"_s, Existing::adopt, u"cursor"_s, {}, asked->snippetID);
        QCOMPARE(agreed->kind, Kind::alreadyInstalled);
        QCOMPARE(agreed->trigger, u"Start Debug Brief"_s);
        QCOMPARE(snippets().size(), 1);
        QVERIFY(snippets().first()->enabled());
        QCOMPARE(snippets().first()->snippetMode(), Snippet::SnippetMode::templated);
        QCOMPARE(snippets().first()->updatedAt(), m_clock.now());
        QCOMPARE(m_attribution->templateID(mine->id()), u"debug-fix"_s);
    }

    // The user's "yes" concerns the snippet they were asked about: it takes no other snippet that
    // says the template, and it lapses when that one changed or went before the answer came.
    void anAnswerHoldsOnlyForTheSnippetAskedAbout_data()
    {
        // Says what happens between question and answer: the asked snippet is edited or deleted,
        // or, for "unnamed", nothing changes but the answer carries a null id.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("anotherSaysIt");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("edited, another says the template") << u"edited"_s << true << Kind::needsConsent;
        QTest::newRow("deleted, another says the template") << u"deleted"_s << true << Kind::needsConsent;
        QTest::newRow("an answer that names no snippet") << u"unnamed"_s << true << Kind::needsConsent;
        // With the asked snippet gone and no other one saying the template, there is nothing left
        // to ask about, so the answer leads to a plain new install.
        QTest::newRow("deleted, no other") << u"deleted"_s << false << Kind::installed;
    }
    void anAnswerHoldsOnlyForTheSnippetAskedAbout()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, anotherSaysIt);
        QFETCH(Kind, kind);
        addUserSnippet(u"Start Debug Brief"_s, debugFix().body);
        if (anotherSaysIt)
            addUserSnippet(u"start debug brief"_s, debugFix().body);
        const auto asked = install(u"debug-fix"_s);
        QCOMPARE(asked->kind, Kind::needsConsent);
        std::shared_ptr<Snippet> askedSnippet;
        std::shared_ptr<Snippet> other;
        // Sorts the stored snippets by id instead of relying on which one the installer picks to
        // ask about. In the row with a single snippet "other" stays null, which is fine because it
        // is read only where consent is expected, and those rows all have a second snippet.
        for (const auto &snippet : snippets())
            (snippet->id() == asked->snippetID ? askedSnippet : other) = snippet;
        QVERIFY(askedSnippet);
        if (meanwhile == u"edited"_s)
            askedSnippet->setBody(u"my own brief"_s);
        else if (meanwhile == u"deleted"_s)
            context().deleteRecord(askedSnippet);
        QVERIFY(context().save());

        const auto answered = install(u"debug-fix"_s, Existing::adopt, {}, {},
                                      meanwhile == u"unnamed"_s ? QUuid() : asked->snippetID);
        QVERIFY(answered);
        QCOMPARE(answered->kind, kind);
        // Asked again: about the snippet that now says the template.
        if (kind == Kind::needsConsent)
            QCOMPARE(answered->snippetID, meanwhile == u"unnamed"_s ? asked->snippetID : other->id());
        // Nothing the user was not asked about became the template's.
        for (const auto &snippet : snippets()) {
            // The freshly installed snippet is the template's own and is skipped. The others must
            // still be automatic, disabled and without attribution.
            if (snippet->id() == answered->snippetID && kind == Kind::installed)
                continue;
            QCOMPARE(snippet->snippetMode(), Snippet::SnippetMode::automatic);
            QVERIFY(!snippet->enabled());
            QVERIFY(!m_attribution->templateID(snippet->id()));
        }
    }

    // Declining still installs the template, as a second snippet. The user's one keeps the
    // trigger, so the new one gets the first free name, "start debug brief prompt".
    void decliningKeepsTheUserSnippetApart()
    {
        const auto mine = addUserSnippet(u"start debug brief"_s, debugFix().body);
        const auto outcome = install(u"debug-fix"_s, Existing::keepApart);
        QCOMPARE(outcome->kind, Kind::installed);
        QCOMPARE(outcome->trigger, u"start debug brief prompt"_s);
        QVERIFY(outcome->snippetID != mine->id());
        QCOMPARE(snippets().size(), 2);
        QVERIFY(!m_attribution->templateID(mine->id()));
    }

    // A store that refuses the write keeps the user's snippet as it was and records no template:
    // once the store takes writes again, the link installs as if the refused one never came.
    void aRefusedSaveLeavesNoTrace_data()
    {
        QTest::addColumn<bool>("adopting");
        QTest::newRow("new snippet") << false;
        QTest::newRow("adopted user snippet") << true;
    }
    void aRefusedSaveLeavesNoTrace()
    {
        QFETCH(bool, adopting);
        QUuid mine;
        if (adopting)
            mine = addUserSnippet(u"start debug brief"_s, debugFix().body)->id();
        // The database itself is made to refuse: a SQLite trigger aborts the one kind of statement
        // that the case needs, UPDATE for adopting an existing row and INSERT for a new one. It is
        // created after the user's snippet is stored, so the setup is not affected.
        QSqlQuery refuse(m_store->container().connectionForCurrentThread());
        QVERIFY(refuse.exec(u"CREATE TRIGGER refuse_snippets BEFORE %1 ON \"Snippet\" "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s.arg(adopting ? u"UPDATE"_s : u"INSERT"_s)));

        // In the new-snippet row "mine" is a null id, so the same call covers both cases.
        QVERIFY(!install(u"debug-fix"_s, Existing::adopt, u"cursor"_s, u"ru"_s, mine));
        QVERIFY(m_settings->keys().isEmpty());
        QCOMPARE(snippets().size(), adopting ? 1 : 0);
        if (adopting) {
            // The installer had to change the snippet before saving it, so this checks that the
            // fetched object was put back too, not just that the row stayed the same.
            QCOMPARE(snippets().first()->snippetMode(), Snippet::SnippetMode::automatic);
            QVERIFY(!snippets().first()->enabled());
        }

        QVERIFY(refuse.exec(u"DROP TRIGGER refuse_snippets"_s));
        const auto later = install(u"debug-fix"_s, Existing::adopt, {}, {}, mine);
        QVERIFY(later);
        QCOMPARE(later->kind, adopting ? Kind::alreadyInstalled : Kind::installed);
        QCOMPARE(snippets().size(), 1);
        QCOMPARE(snippets().first()->snippetMode(), Snippet::SnippetMode::templated);
        QVERIFY(snippets().first()->enabled());
        QCOMPARE(m_attribution->templateID(later->snippetID), u"debug-fix"_s);
        // This second link carries no app, and attributing without one keeps an earlier value. An
        // empty source app therefore proves that "cursor" from the refused attempt was never
        // recorded.
        QVERIFY(!m_attribution->source(later->snippetID).sourceApp);
    }

    // Damaged entries read as nothing recorded; a later install without app or lang keeps the
    // earlier values; a template gone from the catalog attributes nothing.
    void attributionReadsOnlyWhatItCanTrust()
    {
        const QUuid snippet = QUuid::createUuid();
        // Two kinds of damage are tried: a whole value that is not a map, and then a proper map
        // whose entry for this snippet is a number.
        m_settings->set(PromptTemplateSettings::snippetTemplates, QVariant(u"not a map"_s));
        QVERIFY(!m_attribution->templateID(snippet));
        m_settings->set(PromptTemplateSettings::snippetTemplates,
                        QVariant(QVariantMap{{PromptTemplateAttributionStore::entryKey(snippet), 42}}));
        QVERIFY(!m_attribution->templateID(snippet));

        // Also shows that damage is not permanent, since this writes over the number stored for
        // the same snippet.
        m_attribution->attribute(snippet, u"ui-polish"_s, u"lovable"_s, u"fr"_s);
        m_attribution->attribute(snippet, u"ui-polish"_s, std::nullopt, std::nullopt);
        const auto source = m_attribution->templateSource(snippet);
        QVERIFY(source);
        QCOMPARE(source->templateID, u"ui-polish"_s);
        QCOMPARE(source->installSourceApp, u"lovable"_s);
        QCOMPARE(source->templateLocale, u"fr"_s);
        // Kept under the upper-case id text, so entries written elsewhere are found.
        QVERIFY(m_settings->get(PromptTemplateSettings::snippetTemplates)
                    .toMap()
                    .contains(snippet.toString(QUuid::WithoutBraces).toUpper()));

        // The id is accepted when writing and checked against the catalog when reading, so a
        // snippet whose template has been retired stops being reported.
        m_attribution->attribute(snippet, u"retired-template"_s, std::nullopt, std::nullopt);
        QVERIFY(!m_attribution->templateSource(snippet));
    }

    // What the snippet-usage report reads: a used template snippet is reported with its link's values.
    void usedTemplateSnippetsReachTheUsageReport()
    {
        const auto outcome = install(u"review-changes"_s, Existing::ask, u"claude-code"_s, u"en"_s);
        const auto plain = addUserSnippet(u"sign off"_s, u"Best"_s);
        SnippetHit templateHit;
        templateHit.snippetID = outcome->snippetID;
        SnippetHit plainHit;
        plainHit.snippetID = plain->id();
        RecordingAnalyticsSink analytics;
        // The three hits give one event: the two on the template snippet are added up as
        // occurrences 2, and the plain snippet, having no attribution, gives none.
        SnippetUsageBumper::bump({templateHit, templateHit, plainHit}, m_store->container(), m_clock, *m_attribution,
                                 analytics);
        QCOMPARE(analytics.events.size(), 1);
        // A recorded event is a pair, with the name first and the properties second.
        QCOMPARE(analytics.events.first().first, u"prompt_template_used"_s);
        const QVariantMap properties = analytics.events.first().second;
        QCOMPARE(properties.value(u"template_id"_s).toString(), u"review-changes"_s);
        QCOMPARE(properties.value(u"occurrences"_s).toLongLong(), 2);
        QCOMPARE(properties.value(u"install_source_app"_s).toString(), u"claude-code"_s);
        QCOMPARE(properties.value(u"template_locale"_s).toString(), u"en"_s);
    }
};

QTEST_GUILESS_MAIN(TestPromptTemplates)
#include "tst_prompt_templates.moc"
