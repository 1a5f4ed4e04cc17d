// Funnel hits against the loopback backend: a metric is posted until a 2xx answer confirms it,
// what failed goes first at the next process's first fire, invalid names are never kept, and an
// install that finished onboarding earlier is grandfathered without a request.
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSettings.h"
#include "Platform/Analytics/FunnelDeliveryPolicy.h"
#include "Platform/Analytics/FunnelMetric.h"
#include "Platform/Analytics/FunnelTelemetryService.h"
#include "support/LoopbackBackend.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString kSiteHit = u"/v1/site-hit"_s;
}

class TestFunnelTelemetry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    LoopbackBackend m_backend;
    std::unique_ptr<SettingsStore> m_settings;
    // Read on the service's queue at each send.
    QMutex m_secretLock;
    QString m_secret;
    std::atomic<int> m_secretReads = 0;

    void setSecret(const QString &secret)
    {
        const QMutexLocker lock(&m_secretLock);
        m_secret = secret;
    }

    // One process's service over this test's settings.
    [[nodiscard]] std::unique_ptr<FunnelTelemetryService> process()
    {
        FunnelTelemetryService::Config config;
        // With a base path: the hit goes under it.
        config.makeBaseURL = [this] { return std::optional<QUrl>(m_backend.baseUrl()); };
        config.makeAppSecret = [this] {
            const QMutexLocker lock(&m_secretLock);
            ++m_secretReads;
            return m_secret;
        };
        return std::make_unique<FunnelTelemetryService>(*m_settings, std::move(config));
    }
    [[nodiscard]] QStringList sent() const { return m_settings->get(AnalyticsSettings::funnelSentMetrics); }
    [[nodiscard]] QStringList pending() const { return m_settings->get(AnalyticsSettings::funnelPendingMetrics); }
    // Requests of one process may travel on parallel connections: compare them sorted when
    // more than one was on the wire at once.
    [[nodiscard]] QStringList hitMetrics(bool sortedByName = false) const
    {
        QStringList metrics;
        for (const auto &request : m_backend.requests("POST", kSiteHit))
            metrics.append(request.json().value(u"metric"_s).toString());
        if (sortedByName)
            metrics.sort();
        return metrics;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start()); }
    void init()
    {
        m_backend.clearScripts();
        m_backend.clearRequests();
        m_backend.setReply("POST", kSiteHit, LoopbackBackend::Reply::json(201, QJsonObject{}));
        setSecret(u"s3cret"_s);
        m_secretReads = 0;
        const QString name = QString::fromLatin1(QTest::currentTestFunction()) + u'-' + QString::fromLatin1(QTest::currentDataTag());
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar-%1.conf"_s.arg(name)));
    }

    void metricNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("milestone") << u"onboarding_completed"_s << true;
        QTest::newRow("one letter") << u"a"_s << true;
        QTest::newRow("32 characters") << u"a"_s.repeated(32) << true;
        QTest::newRow("33 characters") << u"a"_s.repeated(33) << false;
        QTest::newRow("upper-case letter") << u"Signin_started"_s << false;
        QTest::newRow("leading digit") << u"1st_dictation"_s << false;
        QTest::newRow("hyphen") << u"sign-in"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("trailing line feed") << u"signin\n"_s << false;
    }
    void metricNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(FunnelDeliveryPolicy::isValidMetricName(name), valid);
    }

    // A fired twice in a row sends one request; its 2xx answer marks it sent, the pending key goes
    // and later fires send nothing.
    void aConfirmedHitIsSentOnce()
    {
        auto funnel = process();
        funnel->fire(u"onboarding_completed"_s);
        funnel->fire(u"onboarding_completed"_s);
        QTRY_COMPARE_WITH_TIMEOUT(sent(), QStringList{u"onboarding_completed"_s}, 10000);
        QVERIFY(!m_settings->contains(QString::fromLatin1(AnalyticsSettings::funnelPendingMetrics.key)));
        QCOMPARE(hitMetrics(), QStringList{u"onboarding_completed"_s});
        const LoopbackBackend::Request hit = m_backend.requests().first();
        QCOMPARE(hit.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(hit.header("X-App-Secret"), QByteArray("s3cret"));
        QVERIFY(!hit.hasHeader("Authorization"));
        QCOMPARE(hit.body, QByteArray(R"({"metric":"onboarding_completed"})"));

        funnel->fire(u"onboarding_completed"_s);
        funnel->fire(u"first_dictation"_s);
        QTRY_COMPARE_WITH_TIMEOUT(sent(), (QStringList{u"first_dictation"_s, u"onboarding_completed"_s}), 10000);
        QCOMPARE(hitMetrics(), (QStringList{u"onboarding_completed"_s, u"first_dictation"_s}));
    }

    // A hit the backend did not confirm stays pending; the next process's first fire sends it
    // first, whatever metric that fire is for, and only once.
    void anUnconfirmedHitGoesFirstAtTheNextStart_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
        // A 2xx whose transfer broke off confirms nothing.
        QTest::newRow("200 cut off mid-body") << 0;
    }
    void anUnconfirmedHitGoesFirstAtTheNextStart()
    {
        QFETCH(int, status);
        LoopbackBackend::Reply refused = LoopbackBackend::Reply::json(status, QJsonObject{});
        if (status == 0) {
            refused = LoopbackBackend::Reply::json(200, QJsonObject{{u"ok"_s, u"a body long enough to cut in half"_s}});
            refused.dropped(LoopbackBackend::Reply::Drop::MidBody);
        }
        m_backend.enqueue("POST", kSiteHit, refused);
        {
            auto first = process();
            first->fire(u"signin_started"_s);
            QTRY_COMPARE_WITH_TIMEOUT(m_backend.count("POST", kSiteHit), 1, 10000);
            // A later confirmed hit of the same process shows the refusal was read by then.
            first->fire(u"signin_completed"_s);
            QTRY_VERIFY_WITH_TIMEOUT(sent().contains(u"signin_completed"_s), 10000);
            QCOMPARE(pending(), QStringList{u"signin_started"_s});
            QVERIFY(!sent().contains(u"signin_started"_s));
        }

        m_backend.clearRequests();
        auto second = process();
        second->fire(u"first_dictation"_s);
        second->fire(u"app_first_launch"_s);
        QTRY_COMPARE_WITH_TIMEOUT(sent().size(), 4, 10000);
        QCOMPARE(hitMetrics(true), (QStringList{u"app_first_launch"_s, u"first_dictation"_s, u"signin_started"_s}));
        QVERIFY(!m_settings->contains(QString::fromLatin1(AnalyticsSettings::funnelPendingMetrics.key)));
    }

    // Names outside the pattern are neither sent nor kept; without an app secret nothing is kept
    // either, and a later fire with one tries again.
    void whatCannotBeSentIsNotKept()
    {
        auto funnel = process();
        for (const QString &name : {u"Signin_started"_s, u"1st"_s, u"sign-in"_s, u"a"_s.repeated(33)})
            funnel->fire(name);
        setSecret(QString());
        funnel->fire(u"signin_started"_s);
        // Invalid names never get as far as asking for the secret.
        QTRY_COMPARE_WITH_TIMEOUT(m_secretReads.load(), 1, 10000);
        QVERIFY(!m_settings->contains(QString::fromLatin1(AnalyticsSettings::funnelPendingMetrics.key)));
        setSecret(u"s3cret"_s);
        funnel->fire(u"app_first_launch"_s);
        QTRY_COMPARE_WITH_TIMEOUT(sent(), QStringList{u"app_first_launch"_s}, 10000);
        QCOMPARE(hitMetrics(), QStringList{u"app_first_launch"_s});
        QVERIFY(!m_settings->contains(QString::fromLatin1(AnalyticsSettings::funnelPendingMetrics.key)));

        funnel->fire(u"signin_started"_s);
        QTRY_COMPARE_WITH_TIMEOUT(sent(), (QStringList{u"app_first_launch"_s, u"signin_started"_s}), 10000);
    }

    // Grandfathering an empty ledger stores all seventeen names and sends nothing, the first
    // launch's hit included; a ledger with anything in it is left alone.
    void grandfatheringMarksEveryMetricSent()
    {
        const QStringList all = FunnelMetric::allNames();
        QCOMPARE(all.size(), 17);
        QCOMPARE(all.first(), u"onb_view_permissions"_s);
        QCOMPARE(all.at(7), u"onb_view_first_app"_s);
        auto funnel = process();
        funnel->grandfatherIfLedgerEmpty(all);
        funnel->fire(u"app_first_launch"_s);
        // A metric outside the list: the only request this process makes.
        funnel->fire(u"later_metric"_s);
        QTRY_COMPARE_WITH_TIMEOUT(sent().size(), 18, 10000);
        QCOMPARE(hitMetrics(), QStringList{u"later_metric"_s});
        QStringList expected = all;
        expected.append(u"later_metric"_s);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sent(), expected);
    }

    void grandfatheringLeavesAStartedLedgerAlone()
    {
        m_settings->set(AnalyticsSettings::funnelPendingMetrics, QStringList{u"signin_started"_s});
        auto funnel = process();
        funnel->grandfatherIfLedgerEmpty(FunnelMetric::allNames());
        funnel->fire(u"app_first_launch"_s);
        QTRY_COMPARE_WITH_TIMEOUT(sent(), (QStringList{u"app_first_launch"_s, u"signin_started"_s}), 10000);
        QCOMPARE(hitMetrics(true), (QStringList{u"app_first_launch"_s, u"signin_started"_s}));
    }
};

QTEST_GUILESS_MAIN(TestFunnelTelemetry)
#include "tst_funnel_telemetry.moc"
