#include "Auth/WebAuthRecords.h"
#include "Core/Clock.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"
#include "support/SettledKeychain.h"
#include "support/BackendHarness.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// Running copies of the application share the sign-in records through the desktop's secret
// store; when the browser's callback reaches more than one of them, one code is exchanged once.
class WebAuthClaimRaceTest : public QObject
{
    Q_OBJECT

    const QString kHandoff = u"6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab"_s;
    std::unique_ptr<KeychainStorage> keychain;

    void clearRecords()
    {
        for (const char *name : {KeychainItem::webAuthPending, KeychainItem::webAuthCallbackDelivery, KeychainItem::webAuthCompletedCallback})
            keychain->remove(QString::fromLatin1(name));
        QVERIFY(SettledKeychain::waitUntilSettled(*keychain));
    }

private Q_SLOTS:
    void init()
    {
        keychain = std::make_unique<KeychainStorage>(std::make_unique<QtKeychainSecretStore>(), Clock::system());
        // Kept in memory only, the records would not be shared between the copies at all.
        if (!keychain->write(u"probe"_s, u"web_auth_race_probe"_s) || keychain->isMemoryOnly())
            QSKIP("no secret store on this session");
        keychain->remove(u"web_auth_race_probe"_s);
        clearRecords();
    }
    void cleanup()
    {
        clearRecords();
        keychain.reset();
    }

    void racingCopiesExchangeOneCodeOnce_data()
    {
        QTest::addColumn<bool>("relayed");
        QTest::newRow("each copy its own delivery") << false;
        // The copy a callback was relayed to and the one that relayed it both hold its identifier.
        QTest::newRow("one relayed delivery") << true;
    }
    void racingCopiesExchangeOneCodeOnce()
    {
        QFETCH(bool, relayed);
        BackendHarness harness;
        QVERIFY(harness.start());
        // The exchange takes a while, so the second claim lands while the first is running.
        harness.backend.setReply("POST", u"/v1/auth/app/exchange"_s, LoopbackBackend::Reply::json(200, harness.signInAnswer(u"u"_s)).delayed(300));
        harness.backend.setReply("POST", u"/v1/auth/app/poll"_s, LoopbackBackend::Reply::json(200, QJsonObject{{u"status"_s, u"pending"_s}}));
        const WebAuthPendingState pending{kHandoff, QString(43, u'v'), QString(43, u's'), QDateTime::currentDateTimeUtc().addSecs(600), 1};
        QVERIFY(keychain->write(pending.toJson(), QString::fromLatin1(KeychainItem::webAuthPending)));
        QVERIFY(SettledKeychain::waitUntilSettled(*keychain));

        const QString helper = qEnvironmentVariable("WEB_AUTH_CLAIM_HELPER");
        QVERIFY(!helper.isEmpty());
        QStringList arguments{harness.backend.baseUrl().toString(), u"nolvar://auth?code=shared-code&h="_s + kHandoff};
        if (relayed)
            arguments.append(QUuid::createUuid().toString(QUuid::WithoutBraces));
        std::array<QProcess, 3> copies;
        for (auto &copy : copies)
            copy.start(helper, arguments);
        QStringList outcomes;
        for (auto &copy : copies) {
            QTRY_VERIFY_WITH_TIMEOUT(copy.state() == QProcess::NotRunning, 30'000);
            const QString output = QString::fromUtf8(copy.readAllStandardOutput()).trimmed();
            outcomes.append(output.isEmpty() ? u"exit %1: %2"_s.arg(copy.exitCode()).arg(QString::fromUtf8(copy.readAllStandardError()).right(400))
                                             : output);
        }
        outcomes.sort();
        QCOMPARE(outcomes, (QStringList{u"exchanged"_s, u"refused"_s, u"refused"_s}));
        QCOMPARE(harness.backend.count("POST", u"/v1/auth/app/exchange"_s), 1);
        const auto delivery = WebAuthCallbackDeliveryState::fromJson(
            keychain->readFresh(QString::fromLatin1(KeychainItem::webAuthCallbackDelivery)).value_or(QString()));
        QVERIFY(delivery);
        QCOMPARE(delivery->phase, WebAuthCallbackDeliveryPhase::Completed);
    }
};

QTEST_GUILESS_MAIN(WebAuthClaimRaceTest)
#include "tst_web_auth_claim_race.moc"
