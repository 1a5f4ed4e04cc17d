// Product analytics against the loopback backend: one form POST per event, carrying the caller's
// scalars and the standard properties, reported as the identified user or the install's anonymous
// id; nothing at all without a project token.
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsService.h"
#include "Platform/Analytics/AnalyticsSettings.h"
#include "support/LoopbackBackend.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString kToken = u"project-token"_s;

// What one request carried: "data=" and the percent-encoded base64 of the event's JSON.
QJsonObject decodedEvent(const QByteArray &body)
{
    if (!body.startsWith("data="))
        return {};
    const QByteArray encoded = body.mid(5);
    return QJsonDocument::fromJson(QByteArray::fromBase64(QByteArray::fromPercentEncoding(encoded))).object();
}

bool isUpperUuid(const QString &text)
{
    static const QRegularExpression form(u"\\A[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\z"_s);
    return form.match(text).hasMatch();
}
}

class TestAnalyticsService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    LoopbackBackend m_backend;
    ManualClock m_clock;
    std::unique_ptr<SettingsStore> m_settings;

    [[nodiscard]] std::unique_ptr<AnalyticsService> service(const QString &token = kToken)
    {
        QUrl endpoint = m_backend.baseUrl();
        endpoint.setPath(u"/track"_s);
        return std::make_unique<AnalyticsService>(*m_settings, m_clock, AnalyticsService::Config{endpoint, token});
    }

    // Waits for the next event to arrive and returns its properties.
    [[nodiscard]] QJsonObject nextEvent(int index)
    {
        if (!QTest::qWaitFor([&] { return m_backend.count("POST", u"/track"_s) > index; }, 10000))
            return {};
        return decodedEvent(m_backend.requests("POST", u"/track"_s).at(index).body);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start());
        m_backend.setReply("POST", u"/track"_s, LoopbackBackend::Reply::text(200, "1"));
    }
    void init()
    {
        m_backend.clearRequests();
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar-%1.conf"_s.arg(QTest::currentTestFunction())));
    }

    // The caller's scalars travel; "time" and "token" given by the caller give way to the
    // standard values, and lists are dropped without dropping the event.
    void anEventCarriesScalarsAndTheStandardProperties()
    {
        auto analytics = service();
        const QVariantMap properties{{u"char_count"_s, qint64(12)},       {u"pasted"_s, true},
                                     {u"ratio"_s, 0.5},                    {u"mode"_s, u"keyboard"_s},
                                     {u"time"_s, qint64(5)},              {u"token"_s, u"caller"_s},
                                     {u"hosts"_s, QVariantList{1, 2}},     {u"when"_s, m_clock.now()}};
        analytics->track(u"dictation_completed"_s, properties);

        QVERIFY(QTest::qWaitFor([&] { return m_backend.count("POST", u"/track"_s) == 1; }, 10000));
        const LoopbackBackend::Request request = m_backend.requests().first();
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.header("Accept"), QByteArray("text/plain"));
        QVERIFY(request.body.startsWith("data="));
        // Base64's own "+", "/" and "=" never appear raw.
        QVERIFY(!request.body.mid(5).contains('+') && !request.body.contains('/') && !request.body.mid(5).contains('='));

        const QJsonObject event = decodedEvent(request.body);
        QCOMPARE(event.value(u"event"_s).toString(), u"dictation_completed"_s);
        const QJsonObject sent = event.value(u"properties"_s).toObject();
        QCOMPARE(sent.value(u"char_count"_s).toInteger(), 12);
        QCOMPARE(sent.value(u"pasted"_s).toBool(), true);
        QCOMPARE(sent.value(u"ratio"_s).toDouble(), 0.5);
        QCOMPARE(sent.value(u"mode"_s).toString(), u"keyboard"_s);
        QVERIFY(!sent.contains(u"hosts"_s));
        QVERIFY(!sent.contains(u"when"_s));
        QCOMPARE(sent.value(u"token"_s).toString(), kToken);
        QCOMPARE(sent.value(u"time"_s).toInteger(), m_clock.now().toMSecsSinceEpoch());
        QCOMPARE(sent.value(u"mp_lib"_s).toString(), u"nolvar-linux-qt"_s);
        QCOMPARE(sent.value(u"$os"_s).toString(), u"Linux"_s);
        QVERIFY(isUpperUuid(sent.value(u"$insert_id"_s).toString()));
        const QString anonymous = m_settings->get(AnalyticsSettings::anonymousId);
        QVERIFY(isUpperUuid(anonymous));
        QCOMPARE(sent.value(u"distinct_id"_s).toString(), anonymous);
        QCOMPARE(sent.size(), 10);
    }

    // Signing in and out switches "distinct_id"; an empty id changes nothing; the anonymous id
    // survives the sign-out and is made anew only when the setting is gone.
    void identitySwitchesTheDistinctId()
    {
        auto analytics = service();
        const auto distinctIdOf = [this](int index) {
            return nextEvent(index).value(u"properties"_s).toObject().value(u"distinct_id"_s).toString();
        };
        analytics->track(u"app_launched"_s, {});
        const QString anonymous = distinctIdOf(0);
        QVERIFY(isUpperUuid(anonymous));

        analytics->identify(u"user-7"_s);
        analytics->track(u"signin_completed"_s, {});
        QCOMPARE(distinctIdOf(1), u"user-7"_s);
        analytics->identify(QString());
        analytics->track(u"dictation_completed"_s, {});
        QCOMPARE(distinctIdOf(2), u"user-7"_s);

        analytics->resetIdentity();
        analytics->track(u"app_launched"_s, {});
        QCOMPARE(distinctIdOf(3), anonymous);

        m_settings->reset(AnalyticsSettings::anonymousId);
        analytics->track(u"app_launched"_s, {});
        const QString renewed = distinctIdOf(4);
        QVERIFY(isUpperUuid(renewed));
        QVERIFY(renewed != anonymous);
        QCOMPARE(m_settings->get(AnalyticsSettings::anonymousId), renewed);
    }

    // Two events of the same millisecond share their time, never their insert id.
    void eventsOfOneMillisecondStayApart()
    {
        auto analytics = service();
        analytics->track(u"a"_s, {});
        analytics->track(u"b"_s, {});
        const QJsonObject first = nextEvent(0).value(u"properties"_s).toObject();
        const QJsonObject second = nextEvent(1).value(u"properties"_s).toObject();
        QCOMPARE(first.value(u"time"_s), second.value(u"time"_s));
        QVERIFY(first.value(u"$insert_id"_s) != second.value(u"$insert_id"_s));
    }

    // Without a token nothing is queued and identify is ignored.
    void noTokenNoRequest()
    {
        auto disabled = service(QString());
        QVERIFY(!disabled->isEnabled());
        disabled->identify(u"user-7"_s);
        QVERIFY(disabled->resolvedDistinctId() != u"user-7"_s);
        disabled->track(u"app_launched"_s, {});
        // A service that does send: its event arriving alone shows nothing else was on the wire.
        auto enabled = service();
        enabled->track(u"sentinel"_s, {});
        QCOMPARE(nextEvent(0).value(u"event"_s).toString(), u"sentinel"_s);
        QCOMPARE(m_backend.count("POST", u"/track"_s), 1);
    }
};

QTEST_GUILESS_MAIN(TestAnalyticsService)
#include "tst_analytics_service.moc"
