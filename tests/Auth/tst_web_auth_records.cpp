#include "Auth/WebAuthCoordinator.h"
#include "Auth/WebAuthMessages.h"
#include "Auth/WebAuthPkce.h"
#include "Auth/WebAuthRecords.h"
#include "Networking/AuthServiceError.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString kHandoff = u"6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab"_s;
const QString kSecret43 = QString(43, u'a');
const QDateTime kNow(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);

std::exception_ptr httpError(int status, const char *code)
{
    return std::make_exception_ptr(
        AuthServiceError::http(status, code ? std::optional<QString>(QString::fromLatin1(code)) : std::nullopt, std::nullopt));
}
}

class WebAuthRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pkceValuesAreBase64UrlAndMatchTheKnownChallenge()
    {
        // The worked example of the PKCE standard.
        QCOMPARE(WebAuthPkce::codeChallenge(u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"_s),
                 u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
        QSet<QString> seen;
        for (int i = 0; i < 20; ++i) {
            const QString verifier = WebAuthPkce::makeCodeVerifier();
            QCOMPARE(verifier.size(), 43);
            QVERIFY(WebAuthPkce::isBase64Url(verifier));
            QVERIFY(!verifier.contains(u'+') && !verifier.contains(u'/') && !verifier.contains(u'='));
            QCOMPARE(WebAuthPkce::codeChallenge(verifier).size(), 43);
            seen.insert(verifier);
        }
        QCOMPARE(seen.size(), 20);
    }

    void pendingUsability_data()
    {
        QTest::addColumn<QString>("handoff");
        QTest::addColumn<QString>("verifier");
        QTest::addColumn<qint64>("expiresInMs");
        QTest::addColumn<bool>("usable");
        QTest::newRow("usable") << kHandoff << kSecret43 << qint64(1000) << true;
        QTest::newRow("128 bytes") << kHandoff << QString(128, u'~') << qint64(1000) << true;
        QTest::newRow("42 bytes") << kHandoff << QString(42, u'a') << qint64(1000) << false;
        QTest::newRow("129 bytes") << kHandoff << QString(129, u'a') << qint64(1000) << false;
        QTest::newRow("plus sign") << kHandoff << (QString(42, u'a') + u'+') << qint64(1000) << false;
        QTest::newRow("padding") << kHandoff << (QString(42, u'a') + u'=') << qint64(1000) << false;
        QTest::newRow("expires now") << kHandoff << kSecret43 << qint64(0) << false;
        QTest::newRow("not a uuid") << u"handoff-1"_s << kSecret43 << qint64(3600'000) << false;
    }
    void pendingUsability()
    {
        QFETCH(QString, handoff);
        QFETCH(QString, verifier);
        QFETCH(qint64, expiresInMs);
        QFETCH(bool, usable);
        const WebAuthPendingState state{handoff, verifier, kSecret43, kNow.addMSecs(expiresInMs), 42};
        QCOMPARE(state.isUsable(kNow), usable);
    }

    void recordsKeepTheirStoredForm()
    {
        const WebAuthPendingState pending{kHandoff, kSecret43, kSecret43, QDateTime(QDate(2001, 1, 1), QTime(0, 1, 40, 500), Qt::UTC), 77};
        const QString text = pending.toJson();
        QVERIFY(text.contains(u"\"expiresAt\":100.5"_s));
        QVERIFY(!text.contains(u' '));
        QCOMPARE(WebAuthPendingState::fromJson(text), pending);
        // The codes a hand-off spent are kept with it, every one, under the key older copies read.
        WebAuthPendingState spent = pending;
        for (int i = 0; i < 40; ++i)
            spent.spentCodeFingerprints.append(WebAuthPkce::fingerprint(u"code-%1"_s.arg(i)));
        QVERIFY(spent.toJson().contains(u"\"refusedCodeFingerprints\":[\""_s + spent.spentCodeFingerprints.first()));
        QCOMPARE(WebAuthPendingState::fromJson(spent.toJson()), spent);

        const QUuid id = QUuid::createUuid();
        const WebAuthCallbackDeliveryState delivery{id, u"fp"_s, std::nullopt, kNow, WebAuthCallbackDeliveryPhase::Completed,
                                                    std::nullopt};
        const QString deliveryText = delivery.toJson();
        QVERIFY(deliveryText.contains(id.toString(QUuid::WithoutBraces).toUpper()));
        QVERIFY(!deliveryText.contains(u"handoffId"_s));
        QVERIFY(deliveryText.contains(u"\"phase\":\"completed\""_s));
        QCOMPARE(WebAuthCallbackDeliveryState::fromJson(deliveryText), delivery);
        WebAuthCallbackDeliveryState claimed = delivery;
        claimed.claimedByProcessID = 4242;
        QCOMPARE(WebAuthCallbackDeliveryState::fromJson(claimed.toJson()), claimed);

        const WebAuthCompletedCallbackState completed{u"fp"_s, u"h"_s, kNow};
        QCOMPARE(WebAuthCompletedCallbackState::fromJson(completed.toJson()), completed);
    }

    void unreadableRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        const QString id = u"\"deliveryID\":\"6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab\""_s;
        QTest::newRow("null hand-off") << u"{%1,\"codeFingerprint\":\"f\",\"handoffId\":null,\"expiresAt\":1,\"phase\":\"exchanging\"}"_s.arg(id) << true;
        QTest::newRow("unknown phase") << u"{%1,\"codeFingerprint\":\"f\",\"expiresAt\":1,\"phase\":\"done\"}"_s.arg(id) << false;
        QTest::newRow("date as text") << u"{%1,\"codeFingerprint\":\"f\",\"expiresAt\":\"1\",\"phase\":\"exchanging\"}"_s.arg(id) << false;
        QTest::newRow("missing fingerprint") << u"{%1,\"expiresAt\":1,\"phase\":\"exchanging\"}"_s.arg(id) << false;
        QTest::newRow("bad uuid") << u"{\"deliveryID\":\"x\",\"codeFingerprint\":\"f\",\"expiresAt\":1,\"phase\":\"exchanging\"}"_s << false;
        QTest::newRow("not json") << u"web"_s << false;
        QTest::newRow("claimant as text") << u"{%1,\"codeFingerprint\":\"f\",\"expiresAt\":1,\"phase\":\"exchanging\",\"claimedByProcessID\":\"7\"}"_s.arg(id) << false;
        QTest::newRow("fractional claimant") << u"{%1,\"codeFingerprint\":\"f\",\"expiresAt\":1,\"phase\":\"exchanging\",\"claimedByProcessID\":7.5}"_s.arg(id) << false;
    }
    void unreadableRecords()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        const auto state = WebAuthCallbackDeliveryState::fromJson(text);
        QCOMPARE(state.has_value(), readable);
        if (state)
            QVERIFY(!state->handoffId);
    }

    void identitiesMatchLenientlyAndCompareStrictly()
    {
        const WebAuthCallbackIdentity bare{u"F"_s, std::nullopt};
        const WebAuthCallbackIdentity withA{u"F"_s, u"A"_s};
        const WebAuthCallbackIdentity withB{u"F"_s, u"B"_s};
        QVERIFY(bare.matches(withA));
        QVERIFY(withA.matches(withA));
        QVERIFY(!withA.matches(withB));
        QVERIFY(!(bare == withA));
        QVERIFY(!withA.matches(WebAuthCallbackIdentity{u"G"_s, u"A"_s}));

        WebAuthOperationGeneration generation{std::numeric_limits<quint64>::max()};
        generation.invalidate();
        QCOMPARE(generation.value, quint64(0));
        QVERIFY(generation.accepts(0));
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("retry");
        QTest::newRow("404") << 404 << QString() << u"The sign-in request was rejected. Start again from the app."_s << false;
        QTest::newRow("500 pkce") << 500 << u"pkce_failed"_s << u"This sign-in request could not be verified. Start again from the app."_s << true;
        QTest::newRow("502 other") << 502 << u"weird"_s << u"Nolvar couldn’t finish sign-in. Try again."_s << true;
        QTest::newRow("400 expired") << 400 << u"handoff_expired"_s << u"This sign-in request expired. Start again from the app."_s << false;
        QTest::newRow("401 unauthorized") << 401 << u"unauthorized"_s << u"Your web sign-in is no longer valid. Start again from the app."_s << false;
        QTest::newRow("429") << 429 << QString() << u"The sign-in request was rejected. Start again from the app."_s << true;
        QTest::newRow("425") << 425 << QString() << u"The sign-in request was rejected. Start again from the app."_s << true;
        QTest::newRow("408") << 408 << QString() << u"The sign-in request was rejected. Start again from the app."_s << true;
    }
    void errorTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(bool, retry);
        const auto error = httpError(status, code.isNull() ? nullptr : code.toLatin1().constData());
        QCOMPARE(WebAuthMessages::message(error), text);
        QCOMPARE(WebAuthMessages::isPromptlyRetryableExchangeError(error), retry);
    }

    void otherErrorsTextsAndRetries()
    {
        const auto transport = std::make_exception_ptr(AuthServiceError::transport(UrlError{}));
        QCOMPARE(WebAuthMessages::message(transport), u"Couldn’t reach Nolvar. Check your connection and try again."_s);
        QVERIFY(WebAuthMessages::isPromptlyRetryableExchangeError(transport));
        const auto decoding = std::make_exception_ptr(AuthServiceError::decoding(u"x"_s));
        QVERIFY(WebAuthMessages::isPromptlyRetryableExchangeError(decoding));
        const auto secret = std::make_exception_ptr(AuthServiceError::missingAppSecret());
        // Not a passing fault: the user is told what this copy lacks.
        QVERIFY(WebAuthMessages::message(secret).startsWith(u"This copy of Nolvar has no backend configured"_s));
        QVERIFY(!WebAuthMessages::isPromptlyRetryableExchangeError(secret));
        const auto other = std::make_exception_ptr(std::runtime_error("x"));
        QCOMPARE(WebAuthMessages::message(other), u"Sign-in failed. Try again."_s);
        QVERIFY(!WebAuthMessages::isPromptlyRetryableExchangeError(other));
    }

    void signInUrlIsExact()
    {
        const QString secret = u"abc-_DEF"_s + QString(35, u'x');
        const QUrl base(u"https://web.example.com/base"_s);
        QCOMPARE(WebAuthCoordinator::signInUrl(base, kHandoff, WebAuthProvider::Google, secret).toString(QUrl::FullyEncoded),
                 u"https://web.example.com/base/auth/app?h=%1&provider=google#s=%2"_s.arg(kHandoff, secret));
        QCOMPARE(WebAuthCoordinator::signInUrl(QUrl(u"https://web.example.com/"_s), kHandoff, std::nullopt, secret).toString(QUrl::FullyEncoded),
                 u"https://web.example.com/auth/app?h=%1#s=%2"_s.arg(kHandoff, secret));
        QVERIFY(!WebAuthCoordinator::signInUrl(QUrl(u"not a url"_s), kHandoff, std::nullopt, secret).isValid());
    }

    void callbackUrlsAreRead_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("handoff");
        QTest::newRow("plain") << u"nolvar://auth?code=c1&h=A"_s << u"c1"_s << u"A"_s;
        QTest::newRow("letter case") << u"NOLVAR://Auth?code=c1"_s << u"c1"_s << QString();
        QTest::newRow("first items count") << u"nolvar://auth?code=c1&code=c2&h=A&h=B"_s << u"c1"_s << u"A"_s;
        QTest::newRow("h without value") << u"nolvar://auth?code=c1&h="_s << u"c1"_s << QString();
        QTest::newRow("capital C") << u"nolvar://auth?Code=c1"_s << QString() << QString();
        QTest::newRow("empty code") << u"nolvar://auth?code=&h=A"_s << QString() << QString();
        QTest::newRow("other host") << u"nolvar://prompts?code=c1"_s << QString() << QString();
        QTest::newRow("other scheme") << u"https://auth?code=c1"_s << QString() << QString();
    }
    void callbackUrlsAreRead()
    {
        QFETCH(QString, url);
        QFETCH(QString, code);
        QFETCH(QString, handoff);
        const auto identity = WebAuthCoordinator::callbackIdentity(QUrl(url));
        QCOMPARE(identity.has_value(), !code.isNull());
        if (!identity)
            return;
        QCOMPARE(identity->codeFingerprint, WebAuthPkce::fingerprint(code));
        QCOMPARE(identity->handoffID.value_or(QString()), handoff);
    }
};

QTEST_GUILESS_MAIN(WebAuthRecordsTest)
#include "tst_web_auth_records.moc"
