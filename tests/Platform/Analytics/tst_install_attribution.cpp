// Install attribution over a recording SDK: started once per process from valid credentials only,
// told who is signed in, and each milestone reported at most once per install through a ledger of
// at most 120 keys.
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSettings.h"
#include "Platform/Analytics/AppsFlyerAnalyticsService.h"
#include "support/RecordingInstallAttributionSdk.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Nine digits: inside the accepted length, since the rows below refuse 8 and 11. Each of those
// rows breaks one half of this pair and leaves the other half good.
const AppsFlyerAnalyticsService::Credentials kValid{u"dev-key"_s, u"123456789"_s};
}

class TestInstallAttribution : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Replaced in init() before each test. The services are locals of the tests, so they are gone
    // by the time the store they were given is.
    std::unique_ptr<SettingsStore> m_settings;
    // One recorder for all services: calls of a second service land in the same list, so a test
    // clears it before comparing only what follows.
    RecordingInstallAttributionSdk m_sdk;

    // Each call stands for a new process on the same install: a fresh service, but the same
    // settings and the same recorder.
    [[nodiscard]] std::unique_ptr<AppsFlyerAnalyticsService> service(const AppsFlyerAnalyticsService::Credentials &credentials = kValid)
    {
        return std::make_unique<AppsFlyerAnalyticsService>(m_sdk, *m_settings, credentials);
    }
    // The SDK is called on the main thread's next turn.
    static void settle() { QCoreApplication::sendPostedEvents(); }
    // Read from the settings, not from a service, so it shows what a later process would find.
    [[nodiscard]] QStringList ledger() const { return m_settings->get(AnalyticsSettings::attributionSentMilestones); }

private Q_SLOTS:
    void init()
    {
        m_sdk.calls.clear();
        // Named after the function alone, so the rows of a data-driven test share one file. That
        // holds here because the unconfigured rows must leave the ledger empty and the key rows
        // use no settings.
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar-%1.conf"_s.arg(QTest::currentTestFunction())));
    }

    void credentialsThatLeaveItUnconfigured_data()
    {
        QTest::addColumn<QString>("developerKey");
        QTest::addColumn<QString>("appId");
        QTest::newRow("no developer key") << QString() << u"123456789"_s;
        QTest::newRow("8 digits") << u"dev-key"_s << u"12345678"_s;
        QTest::newRow("11 digits") << u"dev-key"_s << u"12345678901"_s;
        // Nine digits once the space is taken out: the id is refused, not tidied up.
        QTest::newRow("a space") << u"dev-key"_s << u"12345 6789"_s;
        QTest::newRow("a letter") << u"dev-key"_s << u"12345678a"_s;
        // A pattern ending in "$" would match before the final line feed and let this one through.
        QTest::newRow("a trailing line feed") << u"dev-key"_s << u"123456789\n"_s;
        // Nine Arabic-Indic digits. Unicode counts them as digits, so a check by character class
        // could accept them; only 0 to 9 may pass.
        QTest::newRow("other digits") << u"dev-key"_s << u"١٢٣٤٥٦٧٨٩"_s;
    }
    void credentialsThatLeaveItUnconfigured()
    {
        QFETCH(QString, developerKey);
        QFETCH(QString, appId);
        auto attribution = service({developerKey, appId});
        attribution->configure(u"user-1"_s);
        attribution->identify(u"user-2"_s);
        attribution->track(AppsFlyerProductEvent::onboardingCompleted, {});
        // Runs whatever the three calls may have posted; without it the empty call list would
        // prove nothing.
        settle();
        QVERIFY(!attribution->isConfigured());
        QVERIFY(m_sdk.calls.isEmpty());
        // A milestone that was not reported must not be marked as sent, or it would be lost for
        // good.
        QVERIFY(ledger().isEmpty());
    }

    // An id given before the start is the one the SDK starts with; a second configure starts
    // nothing; an empty id changes nothing.
    void startsOnceWithTheKnownUser()
    {
        auto attribution = service();
        attribution->identify(QString());
        attribution->identify(u"user-1"_s);
        // Brings no user of its own, so the "user-1" identified before is the one set ahead of
        // "start".
        attribution->configure(std::nullopt);
        // "user-2" appears nowhere in the expected calls: a repeated configure does not switch the
        // user either.
        attribution->configure(u"user-2"_s);
        attribution->resetIdentity();
        attribution->identify(u"user-3"_s);
        settle();
        // The whole list is compared, so order counts: key, app id and user must be set before
        // "start". The reset shows up as "customerUserId none".
        QCOMPARE(m_sdk.calls, (QStringList{u"developerKey dev-key"_s, u"appId 123456789"_s, u"customerUserId user-1"_s,
                                           u"start"_s, u"customerUserId none"_s, u"customerUserId user-3"_s}));
    }

    // The first report of a milestone goes through, as the service's own event for a completed
    // onboarding; a second one, in this process or a later one, does not. Lists do not travel.
    void eachMilestoneOncePerInstall()
    {
        auto attribution = service();
        // Before the start: dropped, not kept for later.
        attribution->track(AppsFlyerProductEvent::onboardingCompleted, {});
        // Turns the event loop before configuring, so a call queued by the early track would show
        // here and not be mistaken for a later one.
        settle();
        QVERIFY(m_sdk.calls.isEmpty());
        attribution->configure(std::nullopt);
        settle();
        QVERIFY(m_sdk.calls.contains(u"start"_s));
        m_sdk.calls.clear();

        const QVariantMap properties{{u"duration_ms"_s, qint64(1200)}, {u"hosts"_s, QVariantList{u"a"_s}}};
        // Still goes through although the same milestone was tracked before the start: the dropped
        // report did not use up its one chance.
        attribution->track(AppsFlyerProductEvent::onboardingCompleted, properties);
        attribution->track(AppsFlyerProductEvent::onboardingCompleted, properties);
        attribution->track(AppsFlyerProductEvent::firstRealDictation, properties);
        settle();
        // The SDK gets "af_complete_registration", while the ledger below keeps the milestone's
        // own name. Of the two properties only the number is left.
        QCOMPARE(m_sdk.calls, (QStringList{u"log af_complete_registration {\"duration_ms\":1200}"_s,
                                           u"log first_real_dictation {\"duration_ms\":1200}"_s}));
        // Sorted by name, not by time: onboarding was tracked first yet stands second.
        QCOMPARE(ledger(), (QStringList{u"first_real_dictation"_s, u"onboarding_completed"_s}));

        m_sdk.calls.clear();
        auto later = service();
        later->configure(std::nullopt);
        later->track(AppsFlyerProductEvent::firstRealDictation, {});
        settle();
        // Looks for "log" instead of an empty list, because configuring the second service records
        // its own start calls.
        QVERIFY(!m_sdk.calls.join(u'|').contains(u"log"_s));
    }

    void milestoneKeys_data()
    {
        QTest::addColumn<bool>("oncePerUser");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("key");
        // The user id is given but has no part in the key unless the milestone counts per user.
        QTest::newRow("once per install") << false << u"user-1"_s << QString() << u"first_real_dictation"_s;
        QTest::newRow("once per user") << true << u"user-1"_s << QString() << u"first_real_dictation.user.user-1"_s;
        QTest::newRow("no user known") << true << QString() << QString() << u"first_real_dictation.user.anonymous"_s;
        QTest::newRow("empty period") << false << QString() << u""_s << u"first_real_dictation"_s;
        // Built left to right: the milestone, then ".user." and the id "u", then "." and the
        // period.
        QTest::newRow("with period") << true << u"u"_s << u"2026-12"_s << u"first_real_dictation.user.u.2026-12"_s;
    }
    void milestoneKeys()
    {
        QFETCH(bool, oncePerUser);
        QFETCH(QString, userId);
        QFETCH(QString, period);
        QFETCH(QString, key);
        // A null column stands for an absent value and an empty one for a present but empty value,
        // which is how the table tells "no period" from "empty period".
        const auto user = userId.isNull() ? std::nullopt : std::optional<QString>(userId);
        const auto when = period.isNull() ? std::nullopt : std::optional<QString>(period);
        QCOMPARE(AppsFlyerAnalyticsService::milestoneKey(AppsFlyerProductEvent::firstRealDictation, oncePerUser, user, when),
                 key);
    }

    // A full ledger drops its alphabetically smallest key for a new one and stays at 120.
    void theLedgerKeepsItsLast120Keys()
    {
        QStringList full;
        // Gives "a000" to "a119". The padding makes alphabetical order follow the numbers; without
        // it "a10" would sort before "a2".
        for (int i = 0; i < 120; ++i)
            full.append(u"a%1"_s.arg(i, 3, 10, QLatin1Char('0')));
        m_settings->set(AnalyticsSettings::attributionSentMilestones, full);
        auto attribution = service();
        attribution->configure(std::nullopt);
        // Its key sorts after every "a" key, so the new entry is not itself the smallest one
        // dropped.
        attribution->track(AppsFlyerProductEvent::globalModeSelected, {{u"mode"_s, u"keyboard"_s}});
        settle();
        QVERIFY(m_sdk.calls.contains(u"log global_mode_selected {\"mode\":\"keyboard\"}"_s));
        const QStringList kept = ledger();
        QCOMPARE(kept.size(), 120);
        // "a000" has gone: 119 old keys and the new one make 120.
        QCOMPARE(kept.first(), u"a001"_s);
        QCOMPARE(kept.last(), u"global_mode_selected"_s);
    }
};

// The guiless main still creates a QCoreApplication, whose posted events settle() delivers.
QTEST_GUILESS_MAIN(TestInstallAttribution)
#include "tst_install_attribution.moc"
