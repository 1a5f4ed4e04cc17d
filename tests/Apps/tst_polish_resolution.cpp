// Which intensity and tone a host application's dictation gets, and from where: the per-app
// record, the backend catalog (and its classifier) served by the loopback backend, the user's
// default, the built-in fallback. Also the catalog's own caching and the plan for one dictation.
#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/DictationPolishPlan.h"
#include "Apps/Services/ResolvedPolishStyle.h"
#include "PolishFixture.h"
#include "support/TaskProbe.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using Reply = LoopbackBackend::Reply;
using Source = EffectivePolishSettings::ResolutionSource;

// Lets these enums travel through QTest columns. The declarations belong at global scope, ahead of
// the addColumn and QFETCH calls that use them.
Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(PolishIntensity)
Q_DECLARE_METATYPE(AppCategory)

namespace
{
// The paths are used both to set up replies and to count requests. A mismatch between the two
// would make a count of zero look right.
const QString kCatalog = u"/apps/catalog"_s;
const QString kClassify = u"/apps/classify"_s;

// The backend's classifier: messengers are personal chat, note apps notes, anything else generic.
Reply classifyByName(const LoopbackBackend::Request &request)
{
    // Knows just the two design identifiers. Asked for "telegram-desktop" it would answer generic,
    // so the tests notice when an identifier is sent without being mapped first.
    const QString id = request.json().value(u"bundle_id"_s).toString();
    const QString category = id == u"org.telegram.desktop"_s ? u"chat_personal"_s
                             : id == u"md.obsidian"_s        ? u"notes"_s
                                                             : u"generic"_s;
    // The answer comes wrapped in "result" and carries no tone key, so a classified application
    // has an intensity but no tone from here.
    return Reply::json(200, QJsonObject{{u"result"_s, QJsonObject{{u"category"_s, category},
                                                                  {u"default_intensity"_s, u"clean"_s},
                                                                  {u"confidence"_s, 0.9}}}});
}
}

// Each test and each data row gets its own fixture with backend, clock and settings. The services
// answer through tasks, so the tests must run the event loop until a probe has finished.
class TestPolishResolution : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PolishFixture> f;

    // Runs one lookup to its end and returns what it found. A lookup that takes longer than five
    // seconds also gives nullopt. A miss can start a classification in the background, whose
    // answer serves later lookups, not this one.
    std::optional<AppCatalogEntry> entry(const QString &applicationID, const std::optional<QString> &name = std::nullopt)
    {
        auto probe = TaskProbe<std::optional<AppCatalogEntry>>::start(f->categorization->entry(applicationID, name));
        if (!QTest::qWaitFor([&] { return probe->finished(); }, 5000))
            return std::nullopt;
        return *probe->value();
    }

    // Waits for the background requests that lookups have started. Without this wait, a count or a
    // second lookup would race against the classifier's answer.
    [[nodiscard]] bool classificationsSettled() const
    {
        return QTest::qWaitFor([this] { return !f->categorization->hasClassificationsInFlight(); }, 5000);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PolishFixture>();
        QVERIFY(f->start());
        // The rows differ in their fourth value on purpose: slack has a tone, mail has none, and
        // notion.id has an empty one. Slack is listed only under its design identifier, so finding
        // it as "slack" takes a mapping.
        f->harness.backend.setReply(
            "GET", kCatalog,
            Reply::json(200, PolishFixture::catalogAnswer({{u"com.tinyspeck.slackmacgap"_s, u"chat_work"_s, u"clean"_s, u"casual"_s},
                                                           {u"com.apple.mail"_s, u"email"_s, u"rewrite"_s},
                                                           {u"notion.id"_s, u"notes"_s, u"tidy"_s, u""_s}})));
        // A handler and not a fixed reply, because the answer depends on the identifier in the
        // request.
        f->harness.backend.setHandler("POST", kClassify, classifyByName);
    }

    // Runs after a failed test as well, so the fixture and its backend are gone before init()
    // builds the next ones.
    void cleanup() { f.reset(); }

    // In the input columns null and empty mean different things: null leaves the setting alone,
    // while an empty string is set as a value. Intensity and tone are resolved separately, each
    // with its own source.
    void resolutionOrder_data()
    {
        QTest::addColumn<QString>("applicationID");
        QTest::addColumn<QString>("perAppIntensity");
        QTest::addColumn<QString>("perAppTone");
        QTest::addColumn<QString>("globalIntensity");
        // Null: no preset selected.
        QTest::addColumn<QString>("selectedPreset");
        QTest::addColumn<PolishIntensity>("intensity");
        QTest::addColumn<Source>("intensitySource");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<Source>("toneSource");
        QTest::addColumn<int>("catalogFetches");

        // Left null on purpose. Writing an empty literal in its place would save an override or
        // add a preset.
        const QString none;
        // Resolution does not wait for the classifier, which would have answered clean here. The
        // intensity is therefore the built-in tidy. The tone is casual and counts as the user's
        // default even with no preset selected.
        QTest::newRow("nothing known") << u"org.example.Unknown"_s << none << none << none << none
                                       << PolishIntensity::Tidy << Source::fallback << u"casual"_s
                                       << Source::userGlobalDefault << 1;
        // The user's rewrite and pirate are both set and both lose, so the catalog ranks above the
        // global defaults.
        QTest::newRow("catalog row") << u"com.tinyspeck.slackmacgap"_s << none << none << u"rewrite"_s << u"pirate"_s
                                     << PolishIntensity::Clean << Source::appCatalog << u"casual"_s
                                     << Source::appCatalog << 1;
        QTest::newRow("catalog row under the desktop id")
            << u"slack"_s << none << none << none << none << PolishIntensity::Clean << Source::appCatalog
            << u"casual"_s << Source::appCatalog << 1;
        // With nothing left to look up, the catalog is not even requested, hence the zero in the
        // last column.
        QTest::newRow("both overrides skip the catalog")
            << u"slack"_s << u"rewrite"_s << u"formal"_s << none << none << PolishIntensity::Rewrite
            << Source::perAppOverride << u"formal"_s << Source::perAppOverride << 0;
        QTest::newRow("tone override, catalog intensity")
            << u"slack"_s << none << u"formal"_s << none << none << PolishIntensity::Clean << Source::appCatalog
            << u"formal"_s << Source::perAppOverride << 1;
        QTest::newRow("intensity override, catalog tone")
            << u"slack"_s << u"fast"_s << none << none << none << PolishIntensity::Fast << Source::perAppOverride
            << u"casual"_s << Source::appCatalog << 1;
        // An empty tone in the catalog is an answer, "no tone", and it keeps the selected pirate
        // preset out.
        QTest::newRow("catalog's empty tone") << u"notion.id"_s << none << none << none << u"pirate"_s
                                              << PolishIntensity::Tidy << Source::appCatalog << QString()
                                              << Source::appCatalog << 1;
        // Here the catalog has no tone at all, so the search moves on to the preset, although the
        // intensity still comes from the catalog.
        QTest::newRow("catalog without tone lets the preset through")
            << u"com.apple.mail"_s << none << none << none << u"pirate"_s << PolishIntensity::Rewrite
            << Source::appCatalog << u"pirate"_s << Source::userGlobalDefault << 1;
        QTest::newRow("user default") << u"org.example.Unknown"_s << none << none << u"clean"_s << none
                                      << PolishIntensity::Clean << Source::userGlobalDefault << u"casual"_s
                                      << Source::userGlobalDefault << 1;
        // Tidy is the fallback value too, so only the source column shows that the capitalised
        // setting was not accepted.
        QTest::newRow("capitalised user default is unset")
            << u"org.example.Unknown"_s << none << none << u"Tidy"_s << none << PolishIntensity::Tidy
            << Source::fallback << u"casual"_s << Source::userGlobalDefault << 1;
        // A selected preset with an empty key gives no tone and is reported as fallback. It does
        // not turn into casual, as having no preset does.
        QTest::newRow("selected preset with an empty key")
            << u"org.example.Unknown"_s << none << none << none << u""_s << PolishIntensity::Tidy << Source::fallback
            << QString() << Source::fallback << 1;
    }

    void resolutionOrder()
    {
        QFETCH(QString, applicationID);
        QFETCH(QString, perAppIntensity);
        QFETCH(QString, perAppTone);
        QFETCH(QString, globalIntensity);
        QFETCH(QString, selectedPreset);
        QFETCH(PolishIntensity, intensity);
        QFETCH(Source, intensitySource);
        QFETCH(QString, tone);
        QFETCH(Source, toneSource);
        QFETCH(int, catalogFetches);

        // A record is saved only if the row has an override, so the other rows run with the
        // application truly unconfigured.
        if (!perAppIntensity.isNull() || !perAppTone.isNull()) {
            PerAppSettings record = PerAppSettings::defaults(applicationID, u"App"_s);
            // A null string gives an unset intensity, so a row may override the tone alone. In the
            // same way a null tone counts as no override.
            record.polishIntensity = PolishIntensities::fromRawValue(perAppIntensity);
            record.tonePresetOverride = perAppTone;
            f->perApp->save(record);
        }
        if (!globalIntensity.isNull())
            f->settings.set(AppsSettings::defaultPolishIntensity, globalIntensity);
        if (!selectedPreset.isNull()) {
            // An unselected preset goes in first, to show that the selection decides and not the
            // order or the mere presence of a preset.
            f->addPreset(u"unselected"_s, false);
            f->addPreset(selectedPreset, true);
        }

        auto probe = TaskProbe<EffectivePolishSettings>::start(f->resolver->resolve(applicationID, u"App"_s));
        QTRY_VERIFY(probe->finished());
        const EffectivePolishSettings result = *probe->value();
        QCOMPARE(result.intensity, intensity);
        QCOMPARE(result.intensitySource, intensitySource);
        QCOMPARE(result.toneKey, tone);
        QCOMPARE(result.toneSource, toneSource);
        QCOMPARE(f->harness.backend.count("GET", kCatalog), catalogFetches);
        // A row with an unknown application may still have a classification running, which should
        // end before cleanup() destroys the fixture.
        QVERIFY(classificationsSettled());
    }

    // The classifier answers for the application, whichever of its identifiers is asked.
    void linuxAndDesignIdentifiersAgree_data()
    {
        QTest::addColumn<QString>("designID");
        QTest::addColumn<QString>("linuxID");
        QTest::addColumn<AppCategory>("category");
        QTest::newRow("telegram") << u"org.telegram.desktop"_s << u"telegram-desktop"_s << AppCategory::ChatPersonal;
        QTest::newRow("obsidian") << u"md.obsidian"_s << u"obsidian"_s << AppCategory::Notes;
    }

    void linuxAndDesignIdentifiersAgree()
    {
        QFETCH(QString, designID);
        QFETCH(QString, linuxID);
        QFETCH(AppCategory, category);

        // The first lookup finds nothing but starts the classification. It is also the only one
        // that passes a name, which is where display_name in the request comes from.
        QVERIFY(!entry(linuxID, u"App"_s));
        QVERIFY(classificationsSettled());
        // Both lookups are now answered from the stored classification, under either identifier.
        const auto fromLinux = entry(linuxID);
        const auto fromDesign = entry(designID);
        QVERIFY(fromLinux && fromDesign);
        QCOMPARE(fromLinux->category, category);
        QCOMPARE(fromDesign->category, fromLinux->category);
        // The answer is shared, yet each entry carries the identifier that was asked for, so
        // callers can match it to their own application.
        QCOMPARE(fromLinux->applicationID, linuxID);
        QCOMPARE(fromDesign->applicationID, designID);
        // One request, under the identifier the backend knows.
        const auto requests = f->harness.backend.requests("POST", kClassify);
        QCOMPARE(requests.size(), 1);
        // The request started from the Linux identifier but must name the design one. No hints
        // were given, so that member is left out.
        QCOMPARE(requests.first().json(),
                 (QJsonObject{{u"bundle_id"_s, designID}, {u"display_name"_s, u"App"_s}}));
    }

    // Follows one catalog through a repeated lookup, a restart and its expiry, counting requests
    // at each stage.
    void catalogIsFetchedOncePerDay()
    {
        QVERIFY(entry(u"slack"_s));
        QVERIFY(entry(u"slack"_s));
        QCOMPARE(f->harness.backend.count("GET", kCatalog), 1);
        QCOMPARE(f->categorization->catalogVersion(), u"v1"_s);
        // The stored copy answers after a restart without a request.
        AppCategorizationService restarted(*f->harness.client, f->settings, f->harness.clock, [] { return true; });
        // This service shares the fixture's settings and clock but not its memory, so an answer
        // without a new request has to come from the stored copy.
        auto probe = TaskProbe<std::optional<AppCatalogEntry>>::start(restarted.entry(u"notion.id"_s, std::nullopt));
        QTRY_VERIFY(probe->finished());
        // The empty tone key must come back from storage as a set value. If it became unset, the
        // user's preset would apply where the catalog says "no tone".
        QCOMPARE((*probe->value())->defaultToneKey, std::optional<QString>(u""_s));
        QCOMPARE(f->harness.backend.count("GET", kCatalog), 1);

        // The clock counts in milliseconds, the constant in seconds. Advancing by exactly the
        // lifetime is enough: at that moment the copy is already out of date.
        f->harness.clock.advance(AppCategorizationService::kCatalogTtlSeconds * 1000);
        QVERIFY(entry(u"slack"_s));
        QCOMPARE(f->harness.backend.count("GET", kCatalog), 2);
    }

    // An expired catalog is replaced only by one that decodes. Until then the old one goes on
    // answering.
    void aBadCatalogKeepsThePreviousOne()
    {
        QVERIFY(entry(u"slack"_s));
        f->harness.clock.advance(AppCategorizationService::kCatalogTtlSeconds * 1000);
        // The intensity "extreme" is unknown and fails the whole answer, so version v2 must not be
        // stored. Slack is missing from it too, so the next lookup can succeed only from the old
        // catalog.
        f->harness.backend.setReply(
            "GET", kCatalog,
            Reply::json(200, PolishFixture::catalogAnswer({{u"com.apple.mail"_s, u"email"_s, u"extreme"_s}}, u"v2"_s)));
        QVERIFY(entry(u"slack"_s));
        QCOMPARE(f->categorization->catalogVersion(), u"v1"_s);
    }

    void failedClassificationCoolsDown()
    {
        // The backend refuses with 422, which makes the classification fail without giving any
        // category.
        f->harness.backend.setHandler("POST", kClassify, [](const LoopbackBackend::Request &) { return Reply::error(422, u"nope"_s, u"no"_s); });
        QVERIFY(!entry(u"org.example.A"_s));
        QVERIFY(classificationsSettled());
        // Within the cooldown the failure is remembered: the lookup still finds nothing, and the
        // request count stays at one.
        QVERIFY(!entry(u"org.example.A"_s));
        QCOMPARE(f->harness.backend.count("POST", kClassify), 1);

        f->harness.backend.setHandler("POST", kClassify, classifyByName);
        f->harness.clock.advance(AppCategorizationService::kFailureCooldownSeconds * 1000);
        // Still a miss although the cooldown is over, because this lookup only starts the new
        // request. Its answer is there for the lookup after it.
        QVERIFY(!entry(u"org.example.A"_s));
        QVERIFY(classificationsSettled());
        QCOMPARE(f->harness.backend.count("POST", kClassify), 2);
        QCOMPARE(entry(u"org.example.A"_s)->category, AppCategory::Generic);
    }

    // Being signed out stops the classifier but not the catalog: slack is still found, and one
    // catalog request covers both lookups.
    void signedOutClassifiesNothing()
    {
        f->authorized = false;
        QVERIFY(!entry(u"org.example.A"_s));
        QVERIFY(classificationsSettled());
        QVERIFY(entry(u"slack"_s));
        QCOMPARE(f->harness.backend.count("POST", kClassify), 0);
        QCOMPARE(f->harness.backend.count("GET", kCatalog), 1);
    }

    void classifierCacheStaysBounded()
    {
        QJsonObject cached;
        // Fills the cache exactly to its limit, so that one more entry must push something out.
        for (int i = 0; i < AppCategorizationService::kClassifierCacheLimit; ++i)
            cached.insert(u"app.%1"_s.arg(i), QJsonObject{{u"category"_s, u"code"_s},
                                                         {u"default_intensity"_s, u"fast"_s},
                                                         {u"confidence"_s, 1}});
        // Has to be stored before the service below is created, so that the service starts out
        // with a full cache.
        f->settings.set(AppsSettings::classifierCache, QJsonDocument(cached).toJson(QJsonDocument::Compact));
        AppCategorizationService service(*f->harness.client, f->settings, f->harness.clock, [] { return true; });
        QCOMPARE(service.classifierCacheSize(), AppCategorizationService::kClassifierCacheLimit);
        auto first = TaskProbe<std::optional<AppCatalogEntry>>::start(service.entry(u"org.example.New"_s, std::nullopt));
        QTRY_VERIFY(first->finished());
        QTRY_VERIFY(!service.hasClassificationsInFlight());
        // The size is the same after a further classification, so an older entry has made room for
        // the new one.
        QCOMPARE(service.classifierCacheSize(), AppCategorizationService::kClassifierCacheLimit);
        auto again = TaskProbe<std::optional<AppCatalogEntry>>::start(service.entry(u"org.example.New"_s, std::nullopt));
        QTRY_VERIFY(again->finished());
        // Shows that the new entry is the one that stayed. A cache that just refused entries when
        // full would pass the size check but fail here.
        QVERIFY(*again->value());
    }

    // With no preset the tone is casual. Adding an unselected preset changes nothing, and a
    // selected one takes over.
    void currentToneIsTheSelectedPreset()
    {
        QCOMPARE(f->profileLoader->currentTone(), u"casual"_s);
        f->addPreset(u"formal"_s, false);
        QCOMPARE(f->profileLoader->currentTone(), u"casual"_s);
        f->addPreset(u"pirate"_s, true);
        QCOMPARE(f->profileLoader->currentTone(), u"pirate"_s);
    }

    // Snippet hits raise the intensity only from fast, and only as far as tidy. Higher intensities
    // keep their value and just record the count.
    void dictationPlan_data()
    {
        QTest::addColumn<PolishIntensity>("requested");
        QTest::addColumn<qint64>("hits");
        QTest::addColumn<PolishIntensity>("effective");
        QTest::addColumn<qint64>("keptHits");
        QTest::addColumn<bool>("escalated");
        QTest::newRow("fast, no snippets") << PolishIntensity::Fast << qint64(0) << PolishIntensity::Fast << qint64(0) << false;
        QTest::newRow("fast with snippets") << PolishIntensity::Fast << qint64(2) << PolishIntensity::Tidy << qint64(2) << true;
        QTest::newRow("clean with snippets") << PolishIntensity::Clean << qint64(5) << PolishIntensity::Clean << qint64(5) << false;
        // A negative count is treated as zero: -3 becomes 0 kept hits, so fast is not raised.
        QTest::newRow("negative count") << PolishIntensity::Fast << qint64(-3) << PolishIntensity::Fast << qint64(0) << false;
    }

    void dictationPlan()
    {
        QFETCH(PolishIntensity, requested);
        QFETCH(qint64, hits);
        QFETCH(PolishIntensity, effective);
        QFETCH(qint64, keptHits);
        QFETCH(bool, escalated);
        const DictationPolishPlan plan = DictationPolishPlan::resolve(requested, hits);
        QCOMPARE(plan.effectiveIntensity, effective);
        QCOMPARE(plan.snippetHitCount, keptHits);
        QCOMPARE(plan.didEscalate(), escalated);
        // Of the intensities in these rows, fast alone does without the backend. Raising it to
        // tidy because of snippets therefore also makes a request necessary.
        QCOMPARE(plan.requiresBackend(), effective != PolishIntensity::Fast);
        QCOMPARE(DictationPolishPlan::rawValue(plan.reason), escalated ? u"snippet_detected"_s : u"user_setting"_s);
    }

    // A chosen style source counts only if it has content. Otherwise the payload falls back to the
    // tone and carries nothing.
    void styleWithoutContentFallsBackToTone()
    {
        PerAppSettings record = PerAppSettings::defaults(u"a"_s, u"A"_s);
        record.polishStyleSource = PolishStyleSource::Samples;
        // One sample exists, but it is blank. Counting the list's elements would wrongly keep
        // Samples as the source.
        record.sampleMessages = {u"  "_s};
        ResolvedPolishStyle resolved = ResolvedPolishStyle::resolvedPayload(record);
        QCOMPARE(resolved.resolvedSource, PolishStyleSource::Tone);
        QCOMPARE(resolved.wire, PolishStyleWirePayload());
        record.sampleMessages = {u" hi "_s};
        resolved = ResolvedPolishStyle::resolvedPayload(record);
        QCOMPARE(resolved.resolvedSource, PolishStyleSource::Samples);
        // The samples are trimmed on their way into the payload: " hi " is sent as "hi".
        QCOMPARE(resolved.wire.sampleMessages, QStringList{u"hi"_s});
    }
};

QTEST_GUILESS_MAIN(TestPolishResolution)
#include "tst_polish_resolution.moc"
