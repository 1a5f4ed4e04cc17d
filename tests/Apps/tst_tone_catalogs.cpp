// The backend's tones per locale (shared requests, a day's freshness, stored answers) merged with
// the user's own presets; and the wiping sign-out emptying the per-application services.
#include "Apps/Services/AppsSettings.h"
#include "Auth/AccountDataEraser.h"
#include "PolishFixture.h"
#include "support/TaskProbe.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using Reply = LoopbackBackend::Reply;

namespace
{
// The path without its query: handlers and request counts use it for all locales together.
const QString kTones = u"/tones"_s;

// Builds a successful answer whose display names contain the locale, for example "de casual", so a
// test can tell which locale's tones it received.
Reply tonesAnswer(const QString &locale, const QStringList &keys)
{
    QJsonArray tones;
    for (const QString &key : keys)
        tones.append(QJsonObject{{u"key"_s, key},
                                 {u"display"_s, locale + u" "_s + key},
                                 {u"description"_s, u"about "_s + key},
                                 {u"default_for"_s, QJsonArray()}});
    return Reply::json(200, QJsonObject{{u"result"_s, QJsonObject{{u"locale"_s, locale},
                                                                  {u"fallback"_s, false},
                                                                  {u"tones"_s, tones}}}});
}

// Plays the failing backend with a 404 error answer; the request still arrives and is counted.
Reply unreachable(const LoopbackBackend::Request &)
{
    return Reply::error(404, u"gone"_s, u"gone"_s);
}

// The backend answers in the locale it was asked for.
Reply tonesForQuery(const LoopbackBackend::Request &request)
{
    // The locale is percent-encoded in the query, so it is fully decoded before it is put into the
    // answer.
    const QString locale = QUrlQuery(request.query).queryItemValue(u"locale"_s, QUrl::FullyDecoded);
    return tonesAnswer(locale, {u"casual"_s, u"formal"_s});
}
}

class TestToneCatalogs : public QObject
{
    Q_OBJECT

private:
    // Built anew by init() and dropped by cleanup(), so stored settings, request counts and
    // handlers do not pass from one test to the next.
    std::unique_ptr<PolishFixture> f;

    // Runs the event loop until the task ends, for at most five seconds. A timeout gives nullopt,
    // the same as a missing catalog, which is why the tests that expect nothing also count the
    // requests.
    std::optional<ToneCatalogResponse> tones(const QString &locale)
    {
        auto probe = TaskProbe<std::optional<ToneCatalogResponse>>::start(f->toneCatalog->tones(locale));
        if (!QTest::qWaitFor([&] { return probe->finished(); }, 5000))
            return std::nullopt;
        return *probe->value();
    }

    // As tones(), but for the merged list; a timeout shows up as an empty list.
    QList<UnifiedTone> merged(const QString &locale)
    {
        auto probe = TaskProbe<QList<UnifiedTone>>::start(f->unifiedTones->tones(locale));
        if (!QTest::qWaitFor([&] { return probe->finished(); }, 5000))
            return {};
        return *probe->value();
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PolishFixture>();
        QVERIFY(f->start());
        // The usual answer for every test; a test that needs another one replaces this handler.
        f->harness.backend.setHandler("GET", kTones, tonesForQuery);
    }

    void cleanup() { f.reset(); }

    // Both calls are started before the event loop is waited on, so the second finds the first
    // still under way and has to share its request.
    void oneRequestPerLocaleKey()
    {
        auto first = TaskProbe<std::optional<ToneCatalogResponse>>::start(f->toneCatalog->tones(u" de-DE\n"_s));
        auto second = TaskProbe<std::optional<ToneCatalogResponse>>::start(f->toneCatalog->tones(u"de-DE"_s));
        QTRY_VERIFY(first->finished() && second->finished());
        QCOMPARE(*first->value(), *second->value());
        QCOMPARE(f->harness.backend.count("GET", kTones), 1);
        // The padded " de-DE\n" was trimmed before it became key and query, which is also why the
        // two calls count as the same locale.
        QCOMPARE(f->harness.backend.requests().last().query, u"locale=de-DE"_s);
        // Letter case makes another key.
        QVERIFY(tones(u"de-de"_s));
        QCOMPARE(f->harness.backend.count("GET", kTones), 2);
    }

    void staleAnswersOutliveAFailedRefresh()
    {
        QVERIFY(tones(u"fr"_s));
        // The clock moves in milliseconds, and by exactly the lifetime: an answer of that age
        // already counts as old and is asked for again.
        f->harness.clock.advance(ToneCatalogService::kTtlSeconds * 1000);
        f->harness.backend.setHandler("GET", kTones, unreachable);
        const auto stale = tones(u"fr"_s);
        QVERIFY(stale);
        QCOMPARE(stale->locale, u"fr"_s);
        // The second request proves that a refresh was tried and failed; the answer above is the
        // kept one, not one still considered fresh.
        QCOMPARE(f->harness.backend.count("GET", kTones), 2);
        // Nothing ever stored: none, and the next call asks again.
        QVERIFY(!tones(u"it"_s));
        // A failure is not remembered. These two calls add two requests to the two made for "fr",
        // which gives four.
        QVERIFY(!tones(u"it"_s));
        QCOMPARE(f->harness.backend.count("GET", kTones), 4);
    }

    void answersAreStoredUnderTheAskedKey()
    {
        f->harness.backend.setHandler("GET", kTones, [](const LoopbackBackend::Request &) { return tonesAnswer(u"en"_s, {u"casual"_s}); });
        QVERIFY(tones(u"en-AU"_s));
        // A second service on the same settings begins with empty memory, so what it returns
        // without a request must come from the stored answers.
        ToneCatalogService restarted(*f->harness.client, f->settings, f->harness.clock, [] { return true; });
        auto probe = TaskProbe<std::optional<ToneCatalogResponse>>::start(restarted.tones(u"en-AU"_s));
        QTRY_VERIFY(probe->finished());
        // The answer names "en" but is found under "en-AU", the locale asked for. Storing it under
        // the answer's own locale would cost a new request each time.
        QCOMPARE((*probe->value())->locale, u"en"_s);
        QCOMPARE(f->harness.backend.count("GET", kTones), 1);
    }

    void signedOutAnswersAreNotKept()
    {
        // The request is still sent and answered, as the count shows, but the answer is neither
        // returned nor stored.
        f->authorized = false;
        QVERIFY(!tones(u"fr"_s));
        QCOMPARE(f->harness.backend.count("GET", kTones), 1);
        QVERIFY(!f->settings.isSet(AppsSettings::toneCatalog));
    }

    void aLocaleCannotAddQueryParameters()
    {
        QCOMPARE(ToneCatalogService::path(u""_s), u"/tones?locale="_s);
        // "&" and "=" become %26 and %3D, so the whole text remains the value of the one
        // parameter.
        QCOMPARE(ToneCatalogService::path(u"en&debug=1"_s), u"/tones?locale=en%26debug%3D1"_s);
    }

    // Built-in tones of each locale first, then the user's presets oldest first.
    void mergesBackendTonesWithPresetsPerLocale()
    {
        // The last argument is the preset's age, a larger number being older. The key "formal"
        // also exists among the backend's tones, two presets share "pirate", and "shipped" has the
        // flag that keeps it out of the list.
        f->addPreset(u"formal"_s, false, false, u"mine"_s, 30);
        f->addPreset(u"pirate"_s, true, false, u""_s, 20);
        f->addPreset(u"pirate"_s, false, false, u" "_s, 10);
        f->addPreset(u"shipped"_s, false, true, u"built in"_s, 5);

        const QList<UnifiedTone> german = merged(u"de"_s);
        QStringList keys;
        for (const UnifiedTone &tone : german)
            keys << tone.key;
        // The preset "formal" gives way to the built-in tone of that key, while presets with the
        // same key do not replace one another, so "pirate" appears twice.
        QCOMPARE(keys, (QStringList{u"casual"_s, u"formal"_s, u"pirate"_s, u"pirate"_s}));
        QCOMPARE(german.at(0), (UnifiedTone{u"casual"_s, u"de casual"_s, u"about casual"_s, UnifiedTone::Kind::builtin}));
        QCOMPARE(german.at(2).caption, u"voice of pirate"_s);
        // A caption of one space is kept as it is; the fallback seen in the line above applies to
        // an empty one.
        QCOMPARE(german.at(3).caption, u" "_s);
        QCOMPARE(german.at(3).kind, UnifiedTone::Kind::custom);
        QCOMPARE(merged(u"fr"_s).first().displayName, u"fr casual"_s);

        // Without the catalog only the presets remain.
        f->harness.backend.setHandler("GET", kTones, unreachable);
        // "de" and "fr" were fetched earlier in this test and could be served from memory, so a
        // new locale is needed to see the failing catalog.
        const QList<UnifiedTone> offline = merged(u"es"_s);
        // The preset "formal" is back, as no built-in tone claims its key now: "formal" and both
        // "pirate" remain.
        QCOMPARE(offline.size(), 3);
        QCOMPARE(offline.first().key, u"formal"_s);
    }

    void fiftyOldestPresetsAtMost()
    {
        // One preset more than the limit. Ages fall from 100 for preset-0 to 50 for preset-50, so
        // the newest is the one to be cut and preset-49 ends the list.
        for (int i = 0; i < UnifiedToneCatalog::kMaxCustomPresets + 1; ++i)
            f->addPreset(u"preset-%1"_s.arg(i), false, false, u"c"_s, 100 - i);
        f->harness.backend.setHandler("GET", kTones, unreachable);
        const QList<UnifiedTone> list = merged(u"en"_s);
        QCOMPARE(list.size(), UnifiedToneCatalog::kMaxCustomPresets);
        QCOMPARE(list.last().key, u"preset-49"_s);
    }

    void wipingSignOutClearsThePerAppServices()
    {
        // Fills each service first: a saved per-application record, a fetched application catalog
        // and a fetched tone catalog. Without that the checks after the wipe would pass on empty
        // stores.
        PerAppSettings record = PerAppSettings::defaults(u"slack"_s, u"Slack"_s);
        record.postAction = PostAction::enter;
        f->perApp->save(record);
        f->harness.backend.setReply(
            "GET", u"/apps/catalog"_s,
            Reply::json(200, PolishFixture::catalogAnswer({{u"slack"_s, u"chat_work"_s, u"clean"_s}})));
        auto catalog = TaskProbe<std::optional<AppCatalogEntry>>::start(f->categorization->entry(u"slack"_s, {}));
        QTRY_VERIFY(catalog->finished());
        QVERIFY(*catalog->value());
        QVERIFY(tones(u"de"_s));

        AccountDataEraser::Stores stores;
        // The eraser reaches the services through these callbacks. They use the fixture through
        // this, which outlives the eraser local to the test.
        stores.clearCatalogs = [this] {
            f->categorization->clearAll();
            f->toneCatalog->clearAll();
        };
        stores.resetPerAppSettings = [this] { f->perApp->resetAll(); };
        AccountDataEraser eraser(f->settings, std::move(stores));
        QVERIFY(eraser.wipeForSignOut());

        QVERIFY(f->perApp->allSettings().isEmpty());
        QVERIFY(!f->perApp->configuredPostAction(u"slack"_s));
        QVERIFY(!f->categorization->catalogVersion());
        QVERIFY(!f->settings.isSet(AppsSettings::catalog));
        QVERIFY(!f->settings.isSet(AppsSettings::catalogCategoryDefaults));
        QVERIFY(!f->settings.isSet(AppsSettings::toneCatalog));
        // Memory is empty too: both catalogs ask the backend again.
        const int catalogFetches = f->harness.backend.count("GET", u"/apps/catalog"_s);
        // Counted after the wipe and before the new calls, so a rise of one for each path shows
        // that neither catalog answered from memory.
        const int toneFetches = f->harness.backend.count("GET", kTones);
        auto again = TaskProbe<std::optional<AppCatalogEntry>>::start(f->categorization->entry(u"slack"_s, {}));
        QTRY_VERIFY(again->finished());
        QVERIFY(tones(u"de"_s));
        QCOMPARE(f->harness.backend.count("GET", u"/apps/catalog"_s), catalogFetches + 1);
        QCOMPARE(f->harness.backend.count("GET", kTones), toneFetches + 1);
    }
};

QTEST_GUILESS_MAIN(TestToneCatalogs)
#include "tst_tone_catalogs.moc"
