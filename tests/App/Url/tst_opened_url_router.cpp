// The links a copy is opened with: the smoke marker's name rules, template install links shown
// on the snippets page, and each sign-in callback exchanged here or handed to the relay, against
// a real sign-in coordinator on the loopback backend and a real snippet store.
#include "AppState/AppState.h"
#include "App/Url/AuthSmokeMarker.h"
#include "App/Url/OpenedUrlRouter.h"
#include "Auth/WebAuthMessages.h"
#include "support/WebAuthFixture.h"
#include "Core/SettingsStore.h"
#include "Voice/Roads/Templates/PromptTemplateAttributionStore.h"
#include "Voice/Roads/Templates/PromptTemplateCatalog.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "support/TemporaryStore.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Reply = LoopbackBackend::Reply;
using Outcome = DuplicateCallbackRoutePolicy::Outcome;

// Outcome is a column type in routePolicy_data, and QtTest passes column values through the
// meta-type system from addColumn to QFETCH.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(PromptInstallNotice::Status)

namespace
{
// The tests put this one id both in the backend's start answer and in the h parameter of the
// callback, which ties the link to the sign-in startWaitingSignIn begins.
const QString kHandoff = u"6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab"_s;
// Built from kHandoff while statics are initialised, so it has to stay below it: within one source
// file they are set up in the order they are written.
const QUrl kCallback(u"nolvar://auth?code=one-time-code&h="_s + kHandoff);

// The arguments of one call to the relay callback, kept so that a test can compare them
// afterwards. An empty target means the search found no running copy.
struct RelayCall {
    QList<QUrl> urls;
    std::optional<RunningCopy> target;
};
}

// QtTest runs init and cleanup around each test and each data row, so none inherits another's
// sign-in, snippets or notice. The router under test gets the real coordinator, installer and
// AppState, while the search for a running copy and the relay itself are lambdas that write to the
// members below. Tests steer the router through liveCopy and the backend's answers, then read
// targetQuestions, relayed, sequence, events and analytics to see which way a link went.
class TestOpenedUrlRouter : public QObject
{
    Q_OBJECT

    std::unique_ptr<WebAuthFixture> f;
    std::unique_ptr<TemporaryStore> store;
    std::unique_ptr<PromptTemplateAttributionStore> attribution;
    std::unique_ptr<PromptTemplateInstaller> installer;
    std::unique_ptr<AppState> state;
    RecordingEventLog events;
    RecordingAnalyticsSink analytics;
    std::unique_ptr<OpenedUrlRouter> router;
    // What the relay target search was asked, and what it answers.
    QList<std::optional<qint32>> targetQuestions;
    // The search lambda reads this when it is called, not when the router is built, so a test may
    // set or clear it between two open() calls.
    std::optional<RunningCopy> liveCopy;
    QList<RelayCall> relayed;
    // One log shared by two sources, the notice signal of AppState and the relay callback, so that
    // their relative order can be compared.
    QStringList sequence;

    // Brings the coordinator to the point where a browser callback is expected. The start answer
    // is queued before start() sends its request, and since polling keeps answering "pending", the
    // phase stays there until a test opens a link.
    void startWaitingSignIn()
    {
        f->harness.backend.enqueue("POST", u"/v1/auth/app/start"_s,
                                   Reply::json(200, QJsonObject{{u"handoffId"_s, kHandoff}, {u"expiresIn"_s, 600}}));
        f->coordinator->start(std::nullopt);
        // The answer comes over the loopback connection, so the phase changes only once the event
        // loop has run; QTRY_COMPARE keeps it running while it waits.
        QTRY_COMPARE(f->coordinator->phase().kind, WebAuthPhase::Kind::WaitingInBrowser);
    }

    // Picks the callback outcomes out of the event log, in the order they were logged. Events with
    // another step, such as web_auth_callback_via_duplicate, are left out, so an empty list means
    // no callback was started or rejected here.
    QStringList dispositions() const
    {
        QStringList words;
        for (const auto &entry : events.entries()) {
            if (entry.payload.value(u"step"_s) == u"web_auth_callback_disposition"_s)
                words << entry.payload.value(u"disposition"_s).toString();
        }
        return words;
    }

private Q_SLOTS:
    // Builds from the bottom up: the attribution store needs the fixture's settings, the installer
    // needs the store, the attribution and the clock, and the router needs them all.
    void init()
    {
        f = std::make_unique<WebAuthFixture>();
        QVERIFY(f->start());
        f->harness.backend.setReply("POST", u"/v1/auth/app/poll"_s, Reply::json(200, QJsonObject{{u"status"_s, u"pending"_s}}));
        store = std::make_unique<TemporaryStore>();
        QVERIFY(store->isOpen());
        attribution = std::make_unique<PromptTemplateAttributionStore>(*f->settings);
        installer = std::make_unique<PromptTemplateInstaller>(store->container(), *attribution, f->harness.clock);
        // The AppState of the test before lives until this assignment, as cleanup leaves it alone;
        // the router that used it is gone by then.
        state = std::make_unique<AppState>();
        events.clear();
        analytics.events.clear();
        targetQuestions.clear();
        liveCopy.reset();
        relayed.clear();
        sequence.clear();
        OpenedUrlRouter::Services services{*f->coordinator, *installer, *state, analytics, events};
        // Neither lambda starts a process or sends a message, so a second copy can be played by
        // setting liveCopy alone.
        router = std::make_unique<OpenedUrlRouter>(
            services,
            [this](std::optional<qint32> preferred) {
                // Recorded before answering, so a test sees both whether the router asked at all
                // and which process id it preferred.
                targetQuestions << preferred;
                return liveCopy;
            },
            [this](const QList<QUrl> &urls, const std::optional<RunningCopy> &target) {
                sequence << u"relay"_s;
                relayed.append({urls, target});
            });
        // Hangs on the AppState rather than the router, so a test that builds a router of its own
        // still gets its "notice" entries.
        connect(state.get(), &AppState::promptInstallNoticeChanged, this, [this] { sequence << u"notice"_s; });
    }

    // Takes things down in the reverse order of init: the router before the services it was given,
    // and the fixture last, because the attribution store was built on its settings and the
    // installer on its clock.
    void cleanup()
    {
        router.reset();
        installer.reset();
        attribution.reset();
        store.reset();
        f.reset();
    }

    // Each row gives a command line and the marker name that should be taken from it. A refused
    // name and a missing argument both expect the empty string.
    void markerNames_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name"); // empty: no marker
        const QString prefix = QString::fromLatin1(AuthSmokeMarker::argumentPrefix);
        QTest::newRow("letters and digits") << QStringList{prefix + u"nolvar-auth-smoke-marker.abc123"_s}
                                            << u"nolvar-auth-smoke-marker.abc123"_s;
        QTest::newRow("after other arguments") << QStringList{u"nolvar://auth?code=x"_s, prefix + u"nolvar-auth-smoke-marker.A-1"_s}
                                               << u"nolvar-auth-smoke-marker.A-1"_s;
        // The required beginning already ends in a dot, so ".x" after it makes two dots in a row,
        // which is refused.
        QTest::newRow("dot dot") << QStringList{prefix + u"nolvar-auth-smoke-marker..x"_s} << QString();
        // The name is appended to a folder path, so a slash in it would point into a subfolder.
        QTest::newRow("slash") << QStringList{prefix + u"nolvar-auth-smoke-marker.a/b"_s} << QString();
        QTest::newRow("space") << QStringList{prefix + u"nolvar-auth-smoke-marker.a b"_s} << QString();
        QTest::newRow("another prefix") << QStringList{prefix + u"marker.abc"_s} << QString();
        // The fixed beginning is 25 characters long: with 75 more the name has 100 bytes and is
        // refused, with 74 more it has 99 and is the longest accepted.
        QTest::newRow("100 bytes") << QStringList{prefix + u"nolvar-auth-smoke-marker."_s + QString(75, u'a')} << QString();
        QTest::newRow("99 bytes") << QStringList{prefix + u"nolvar-auth-smoke-marker."_s + QString(74, u'a')}
                                  << u"nolvar-auth-smoke-marker."_s + QString(74, u'a');
        // A bad name in the first marker argument ends the search; the good one after it is not
        // used as a fallback.
        QTest::newRow("the first one decides") << QStringList{prefix + u"bad"_s, prefix + u"nolvar-auth-smoke-marker.ok"_s}
                                               << QString();
        QTest::newRow("none") << QStringList{u"--verbose"_s} << QString();
    }

    void markerNames()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        // The folder is passed without a trailing slash, and the function is expected to put the
        // separator in. value_or turns "no path" into the empty string that the refusing rows
        // expect.
        const auto path = AuthSmokeMarker::markerPathFromArguments(arguments, u"/run/user/1/nolvar"_s);
        QCOMPARE(path.value_or(QString()), name.isEmpty() ? QString() : u"/run/user/1/nolvar/"_s + name);
    }

    // One of the four rows relays: a valid callback that this copy does not own while a sign-in is
    // pending. Changing one of those three conditions, as the other rows do, keeps the link here.
    void routePolicy_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("owned");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("no callback") << false << true << true << Outcome::handleLocally;
        QTest::newRow("started here") << true << true << true << Outcome::handleLocally;
        QTest::newRow("someone else's sign-in waits") << true << false << true << Outcome::relay;
        QTest::newRow("no sign-in waits anywhere") << true << false << false << Outcome::handleLocally;
    }

    void routePolicy()
    {
        QFETCH(bool, valid);
        QFETCH(bool, owned);
        QFETCH(bool, pending);
        QFETCH(Outcome, outcome);
        QCOMPARE(DuplicateCallbackRoutePolicy::decision(valid, owned, pending), outcome);
    }

    void aCallbackThisCopyStartedIsExchangedHereEvenWithOtherCopies()
    {
        startWaitingSignIn();
        // Another copy is there to be found, so the empty targetQuestions below shows that
        // ownership settles the matter before the search is made.
        liveCopy = RunningCopy{4242, u"/usr/bin/nolvar"_s, u":1.7"_s};
        f->harness.backend.enqueue("POST", u"/v1/auth/app/exchange"_s, Reply::json(200, f->harness.signInAnswer(u"user-1"_s)));
        // Schemes are case-insensitive and QUrl lowers them while parsing, so the capitals must
        // make no difference.
        router->open({QUrl(u"NOLVAR://auth?code=one-time-code&h="_s + kHandoff)});
        QCOMPARE(dispositions(), QStringList{u"started"_s});
        QVERIFY(targetQuestions.isEmpty());
        QVERIFY(relayed.isEmpty());
        // open() has logged "started" by the time it returns, but the exchange is a network round
        // trip, hence the wait for the session to receive its sign-in.
        QTRY_COMPARE(f->session.received.size(), 1);
    }

    void aCallbackStartedByAnotherCopyIsRelayedToItsOwner()
    {
        startWaitingSignIn();
        // The same stored hand-off seen from a copy that did not start it.
        f->relaunch();
        // Built anew after relaunch() so that it works with the coordinator the fixture holds now,
        // to which the waiting sign-in is not its own.
        router.reset();
        OpenedUrlRouter::Services services{*f->coordinator, *installer, *state, analytics, events};
        router = std::make_unique<OpenedUrlRouter>(
            services, [this](std::optional<qint32> preferred) { targetQuestions << preferred; return liveCopy; },
            [this](const QList<QUrl> &urls, const std::optional<RunningCopy> &target) { relayed.append({urls, target}); });

        liveCopy = RunningCopy{4242, u"/usr/bin/nolvar"_s, u":1.7"_s};
        router->open({kCallback});
        // The sign-in was started in this very process, so the preferred owner is the test's own
        // process id, narrowed to the qint32 the search takes.
        QCOMPARE(targetQuestions, (QList<std::optional<qint32>>{qint32(QCoreApplication::applicationPid())}));
        QCOMPARE(relayed.size(), 1);
        QCOMPARE(relayed.at(0).urls, QList<QUrl>{kCallback});
        // The search answered with process 4242 although another id was preferred: the preference
        // is a hint, and the relay gets whatever copy the search returned.
        QCOMPARE(relayed.at(0).target, liveCopy);
        // This is the sole event, with no disposition beside it, so the callback was not also
        // handled here. The count is the number of callbacks passed on, here one.
        QCOMPARE(events.steps(), QStringList{u"web_auth_callback_via_duplicate"_s});
        QCOMPARE(events.entries().at(0).payload.value(u"count"_s).toInt(), 1);

        // Nobody to relay to: the relay still takes it, silently, and exchanges it here.
        liveCopy.reset();
        events.clear();
        router->open({kCallback});
        QCOMPARE(relayed.size(), 2);
        QVERIFY(!relayed.at(1).target);
        QVERIFY(events.steps().isEmpty());
    }

    // A link that no sign-in anywhere waits for is refused here at once, even with another copy
    // running: relaying it would only keep a launch that gives way alive retrying it.
    void aStrayCallbackWithNoSignInAnywhereIsRefusedHere()
    {
        liveCopy = RunningCopy{4242, u"/usr/bin/nolvar"_s, u":1.7"_s};
        router->open({kCallback});
        QVERIFY(relayed.isEmpty());
        QVERIFY(targetQuestions.isEmpty());
        QCOMPARE(dispositions(), QStringList{u"rejected"_s});
        // The refusal also reaches the phase, with its own message, and does so before open()
        // returns, so no waiting is needed.
        QCOMPARE(f->coordinator->phase(), WebAuthPhase::failed(WebAuthMessages::noSignInInProgress()));
        QCOMPARE(f->harness.backend.count("POST", u"/v1/auth/app/exchange"_s), 0);
    }

    void linksThatAreNoCallbackAreRefusedOrIgnored()
    {
        // Links with a foreign scheme are passed over without a single event, even when path and
        // query look like a callback.
        router->open({QUrl(u"https://nolvar.app/auth?code=x"_s), QUrl(u"mailto:ada@example.com"_s)});
        QVERIFY(events.entries().isEmpty());
        // With the app's own scheme a link is answered: one without a code and one for another
        // host are each logged as rejected, giving two entries for two links.
        router->open({QUrl(u"nolvar://auth"_s), QUrl(u"nolvar://settings"_s)});
        QCOMPARE(dispositions(), (QStringList{u"rejected"_s, u"rejected"_s}));
        QVERIFY(relayed.isEmpty());
        QVERIFY(targetQuestions.isEmpty());
    }

    void templateLinksInstallAndShowTheResult()
    {
        QSignalSpy window(router.get(), &OpenedUrlRouter::companionWindowRequested);
        // The raw command line may hold arguments that are no links; the first is skipped and the
        // template link after it still installs.
        router->openArguments({u"--nolvar-auth-smoke-marker-name=x"_s, u"nolvar://prompts/add/debug-fix?app=cursor&lang=de"_s});
        const auto definition = *PromptTemplateCatalog::templateByID(u"debug-fix"_s);
        QVERIFY(state->promptInstallNotice());
        // Copied, because the second install replaces the notice and its id has to be compared
        // with this one.
        const PromptInstallNotice first = *state->promptInstallNotice();
        QCOMPARE(first.title, definition.title);
        QCOMPARE(first.trigger, definition.trigger);
        QCOMPARE(first.status, PromptInstallNotice::Status::installed);
        QCOMPARE(state->route(), AppRoute::snippets);
        QCOMPARE(window.size(), 1);
        QCOMPARE(analytics.events.size(), 1);
        QCOMPARE(analytics.events.at(0).first, u"prompt_template_installed"_s);
        // The link's app and lang parameters arrive as source_app and template_locale, here cursor
        // and de.
        QCOMPARE(analytics.events.at(0).second,
                 (QVariantMap{{u"template_id"_s, u"debug-fix"_s}, {u"source"_s, u"website"_s},
                              {u"source_app"_s, u"cursor"_s}, {u"template_locale"_s, u"de"_s}}));

        // Again: already there, a fresh notice, no second install event.
        state->setRoute(AppRoute::home);
        router->open({QUrl(u"nolvar://prompts/add/debug-fix"_s)});
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::alreadyInstalled);
        QVERIFY(state->promptInstallNotice()->id != first.id);
        QCOMPARE(state->route(), AppRoute::snippets);
        QCOMPARE(analytics.events.size(), 1);

        // An unknown template shows nothing and leaves the user where they were.
        state->setRoute(AppRoute::home);
        // Goes straight to the install step, past the link parsing, so the unknown id is certain
        // to reach it. The window count stays at the two requests made by the links before.
        router->handlePromptTemplateInstall({u"no-such-template"_s, {}, {}});
        QCOMPARE(state->route(), AppRoute::home);
        QCOMPARE(window.size(), 2);
    }

    // The snippet has the template's trigger and text but was not put there by the installer, so
    // it counts as the user's. Until they answer, the request is kept in the router and no install
    // is reported.
    void aUserSnippetWithTheTemplatesTextWaitsForTheirAnswer()
    {
        const auto definition = *PromptTemplateCatalog::templateByID(u"debug-fix"_s);
        auto mine = std::make_shared<Snippet>(definition.trigger, definition.body, f->harness.clock.now());
        store->container().mainContext().insert(mine);
        QVERIFY(store->container().mainContext().save());

        router->open({QUrl(u"nolvar://prompts/add/debug-fix"_s)});
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::needsConsent);
        QVERIFY(router->pendingConsentRequest());
        QVERIFY(analytics.events.isEmpty());

        router->handlePromptTemplateInstall(*router->pendingConsentRequest(), PromptTemplateInstaller::ExistingSnippet::adopt);
        // Adopting turns the existing snippet into the template's and adds none, so the status is
        // alreadyInstalled rather than installed.
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::alreadyInstalled);
        QVERIFY(!router->pendingConsentRequest());
    }

    // The banner's answer, either way, installs and shows the result.
    void eitherAnswerInstallsAndShowsTheResult_data()
    {
        QTest::addColumn<bool>("adopt");
        QTest::addColumn<PromptInstallNotice::Status>("status");
        QTest::addColumn<int>("snippets");
        QTest::newRow("adopt") << true << PromptInstallNotice::Status::alreadyInstalled << 1;
        // Keeping apart leaves the user's snippet and adds the template's beside it: 1 + 1 = 2,
        // where adopting stays at 1.
        QTest::newRow("keep apart") << false << PromptInstallNotice::Status::installed << 2;
    }
    void eitherAnswerInstallsAndShowsTheResult()
    {
        QFETCH(bool, adopt);
        QFETCH(PromptInstallNotice::Status, status);
        QFETCH(int, snippets);
        const auto definition = *PromptTemplateCatalog::templateByID(u"debug-fix"_s);
        ModelContext &context = store->container().mainContext();
        context.insert(std::make_shared<Snippet>(definition.trigger, definition.body, f->harness.clock.now()));
        QVERIFY(context.save());

        PromptInstallConsent &consent = *router;
        // Nothing asked yet: an answer changes nothing.
        consent.answer(PromptInstallConsent::Answer::adopt);
        QVERIFY(!state->promptInstallNotice());

        router->open({QUrl(u"nolvar://prompts/add/debug-fix"_s)});
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::needsConsent);
        // Remembered to show that the answer brings up a new notice instead of altering the one
        // that asked.
        const QUuid asked = state->promptInstallNotice()->id;
        consent.answer(adopt ? PromptInstallConsent::Answer::adopt : PromptInstallConsent::Answer::keepApart);
        QCOMPARE(state->promptInstallNotice()->status, status);
        QVERIFY(state->promptInstallNotice()->id != asked);
        QCOMPARE(state->promptInstallNotice()->title, definition.title);
        QVERIFY(!router->pendingConsentRequest());
        QCOMPARE(context.fetchCount<Snippet>(), snippets);
        FetchDescriptor templated;
        templated.predicate = Predicate::equal(Snippet::Mode, u"template"_s);
        // Holds for both answers: adopting changes the mode of the one snippet there is, keeping
        // apart gives that mode to the added one alone.
        QCOMPARE(context.fetch<Snippet>(templated).size(), 1);
    }

    // A launch that gives way hands its template links to the copy that stays, which shows them;
    // without a copy to give way to, the links are installed here.
    void templateLinksOfALaunchThatGivesWayAreForwarded()
    {
        QList<QList<QUrl>> forwarded;
        bool givesWay = true;
        // The callback's result decides: true means the links were taken and nothing is installed
        // here, false means this copy installs them itself. The lambda holds locals by reference,
        // so the router must open no links once this function has returned.
        router->setLinkForwarding([&](const QList<QUrl> &links) {
            if (givesWay)
                forwarded.append(links);
            return givesWay;
        });
        const QUrl link(u"nolvar://prompts/add/debug-fix?app=cursor"_s);
        router->openArguments({link.toString(), u"nolvar://elsewhere"_s});
        // One call with one link: the second argument has the right scheme but is no template
        // link, so it is not handed on.
        QCOMPARE(forwarded, QList<QList<QUrl>>{{link}});
        QVERIFY(!state->promptInstallNotice());
        QCOMPARE(store->container().mainContext().fetchCount<Snippet>(), 0);
        QVERIFY(events.steps().contains(u"prompt_template_links_forwarded"_s));

        // The copy that stays opens what it was handed, template links only.
        OpenedUrlRouter staying({*f->coordinator, *installer, *state, analytics, events}, {}, {});
        QSignalSpy window(&staying, &OpenedUrlRouter::companionWindowRequested);
        // Of the three entries the template link alone has an effect. The callback is dropped, as
        // the missing exchange below shows, so this router can do with empty search and relay
        // functions.
        staying.openForwardedLinks({link.toString(), kCallback.toString(), u"not a link"_s});
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::installed);
        QCOMPARE(state->route(), AppRoute::snippets);
        QCOMPARE(window.size(), 1);
        QCOMPARE(f->harness.backend.count("POST", u"/v1/auth/app/exchange"_s), 0);

        givesWay = false;
        // Cleared so that the status checked next can come only from this open(). It is
        // alreadyInstalled because both routers share one installer and store.
        state->setPromptInstallNotice(std::nullopt);
        router->open({link});
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::alreadyInstalled);
    }

    // The answer concerns the snippet the banner asked about: gone by then, it takes no other
    // snippet that says the template; the user is asked about that one instead.
    void anAnswerAboutASnippetGoneMeanwhileAsksAgain()
    {
        const auto definition = *PromptTemplateCatalog::templateByID(u"debug-fix"_s);
        ModelContext &context = store->container().mainContext();
        auto first = std::make_shared<Snippet>(definition.trigger, definition.body, f->harness.clock.now());
        // The trigger differs in case alone: it still counts as a match for the template, yet the
        // notice's trigger tells which of the two snippets was asked about.
        auto second = std::make_shared<Snippet>(definition.trigger.toUpper(), definition.body, f->harness.clock.now());
        context.insert(first);
        context.insert(second);
        QVERIFY(context.save());

        router->open({QUrl(u"nolvar://prompts/add/debug-fix"_s)});
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::needsConsent);
        const QString askedTrigger = state->promptInstallNotice()->trigger;
        // Which snippet is asked about first is not assumed; the notice decides, and the rest of
        // the test follows from it.
        const auto asked = askedTrigger == first->trigger() ? first : second;
        const auto other = asked == first ? second : first;
        context.deleteRecord(asked);
        QVERIFY(context.save());

        router->handlePromptTemplateInstall(*router->pendingConsentRequest(), PromptTemplateInstaller::ExistingSnippet::adopt);
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::needsConsent);
        QCOMPARE(state->promptInstallNotice()->trigger, other->trigger());
        // The "yes" meant for the deleted snippet must not carry over, so the other one keeps its
        // automatic mode until it has been asked about itself.
        QCOMPARE(other->snippetMode(), Snippet::SnippetMode::automatic);
        QVERIFY(router->pendingConsentRequest());

        // Asked about the other one, the user's "yes" now takes it.
        router->handlePromptTemplateInstall(*router->pendingConsentRequest(), PromptTemplateInstaller::ExistingSnippet::adopt);
        QCOMPARE(state->promptInstallNotice()->status, PromptInstallNotice::Status::alreadyInstalled);
        QCOMPARE(other->snippetMode(), Snippet::SnippetMode::templated);
    }

    void theMarkerIsWrittenFirstThenTheTemplateThenTheCallback()
    {
        // Another copy's sign-in waits, so the callback goes to the relay.
        startWaitingSignIn();
        f->relaunch();
        router.reset();
        OpenedUrlRouter::Services services{*f->coordinator, *installer, *state, analytics, events};
        router = std::make_unique<OpenedUrlRouter>(
            services, [this](std::optional<qint32>) { return liveCopy; },
            [this](const QList<QUrl> &, const std::optional<RunningCopy> &) { sequence << u"relay"_s; });
        QTemporaryDir folder;
        const QString marker = folder.filePath(u"nolvar-auth-smoke-marker.t1"_s);
        // Set after the router was rebuilt, since the path belongs to the router and a new one
        // starts without it.
        router->setAuthSmokeMarkerPath(marker);
        liveCopy = RunningCopy{4242, u"/usr/bin/nolvar"_s, u":1.7"_s};
        // Runs while the notice is being set, so it proves the marker was already on disk when the
        // template was shown; the sequence check below adds that the relay came last. It has to be
        // disconnected before the marker is removed, or the next notice would fail it.
        const auto check = connect(state.get(), &AppState::promptInstallNoticeChanged, this,
                                   [&] { QVERIFY(QFile::exists(marker)); });
        router->open({QUrl(u"nolvar://prompts/add/debug-fix"_s), kCallback});
        QCOMPARE(sequence, (QStringList{u"notice"_s, u"relay"_s}));
        QFile written(marker);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("callback-opened\n"));

        // Links without a callback leave no marker.
        disconnect(check);
        // Removed first, so that its absence after the next open() shows that a template link
        // alone writes none.
        QFile::remove(marker);
        router->open({QUrl(u"nolvar://prompts/add/debug-fix"_s)});
        QVERIFY(!QFile::exists(marker));
    }
};

// Supplies a QCoreApplication, whose event loop the loopback requests and the QTRY checks need,
// without asking for a display.
QTEST_GUILESS_MAIN(TestOpenedUrlRouter)
#include "tst_opened_url_router.moc"
