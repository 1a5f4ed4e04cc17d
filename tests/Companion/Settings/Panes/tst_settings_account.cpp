// The Account pane over a real user session, its stored tokens and the loopback backend: who is
// shown, when the connect group shows, sign-out, and a deletion that fails or succeeds.
#include "Auth/SessionFixture.h"

#include "Companion/Settings/Panes/AccountPaneModel.h"
#include "Core/AccountSettings.h"
#include "DesignSystem/ServiceSlot.h"
#include "Keychain/KeychainItem.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Reply = LoopbackBackend::Reply;

namespace
{
// The scripted reply and the request count must name the same path; with two spellings a count of
// 0 would prove nothing.
const QString deletePath = u"/v1/auth/delete-me"_s;
}

// The tests share one order: start the fixture, store the tokens, script the backend's reply,
// build the session, then put the model on top. The session starts from the tokens already stored,
// so those belong before buildSession. The model works on objects the fixture owns and is declared
// after it, so it is destroyed first.
class TestSettingsAccount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With no tokens stored, the delete row offers signing in instead of deleting, and canDelete
    // stays false.
    void signedOutShowsTheSignIn()
    {
        SessionFixture f;
        QVERIFY(f.start());
        UserSession &session = f.buildSession();
        AccountPaneModel model(&session, nullptr, &f.keychain, f.store.get(), f.harness.clock);
        QCOMPARE(model.identityTitle(), u"Not signed in"_s);
        QCOMPARE(model.identitySubtitle(), u"Continue with Apple or Google in your browser to secure your account."_s);
        QCOMPARE(model.identityTrailing(), u"Sign in"_s);
        QVERIFY(model.showConnect());
        QCOMPARE(model.connectTitle(), u"Sign in with browser"_s);
        QCOMPARE(model.deleteTrailing(), u"Sign in to delete"_s);
        QVERIFY(!model.canDelete());
    }

    // Which stored tokens make a usable session, so the connect group hides.
    void backendSessionFollowsTheTokens_data()
    {
        QTest::addColumn<qint64>("accessSeconds");
        // The variant carries three cases: no value means no refresh token, a number is its
        // remaining life in seconds, and a string means a token stored without an expiry.
        QTest::addColumn<QVariant>("refreshSeconds");
        QTest::addColumn<bool>("session");
        QTest::newRow("access valid") << qint64(3600) << QVariant() << true;
        // 20 seconds left already counts as too little, while 3600 is enough; the next row shows
        // that a refresh token still ahead makes up for it.
        QTest::newRow("access within the leeway, no refresh") << qint64(20) << QVariant() << false;
        QTest::newRow("access within the leeway, refresh ahead") << qint64(20) << QVariant(qint64(86400)) << true;
        QTest::newRow("both expired") << qint64(-60) << QVariant(qint64(-1)) << false;
        // A refresh token of unknown expiry does not rescue an access token that ran out 60
        // seconds ago.
        QTest::newRow("refresh without expiry") << qint64(-60) << QVariant(u"none"_s) << false;
    }
    void backendSessionFollowsTheTokens()
    {
        QFETCH(qint64, accessSeconds);
        QFETCH(QVariant, refreshSeconds);
        QFETCH(bool, session);
        SessionFixture f;
        QVERIFY(f.start());
        f.storeSignedIn(u"user-1"_s, accessSeconds, false);
        // The string case must come first, because a string is a valid variant too. In the other
        // branch "none" would turn into 0 and give a token that expires now instead of one without
        // an expiry.
        if (refreshSeconds.typeId() == QMetaType::QString)
            f.keychain.setBackendRefreshToken(u"refresh-1"_s, std::nullopt);
        else if (refreshSeconds.isValid())
            f.keychain.setBackendRefreshToken(u"refresh-1"_s, f.harness.clock.now().addSecs(refreshSeconds.toLongLong()));
        UserSession &user = f.buildSession();
        AccountPaneModel model(&user, nullptr, &f.keychain, f.store.get(), f.harness.clock);
        QCOMPARE(model.hasBackendSession(), session);
        QCOMPARE(model.showConnect(), !session);
        // The identity follows the session, which may keep the user without a usable session.
        QCOMPARE(model.identityTitle(), user.isSignedIn() ? u"Ada"_s : u"Not signed in"_s);
        QCOMPARE(model.identityTrailing(), user.isSignedIn() ? u"Signed in"_s : u"Sign in"_s);
        if (user.isSignedIn())
            QCOMPARE(model.identitySubtitle(), u"ada@example.org"_s);
    }

    void failedDeletionIsShownAndKeepsTheSession()
    {
        SessionFixture f;
        QVERIFY(f.start());
        f.storeSignedIn(u"user-1"_s);
        f.harness.backend.setReply("POST", deletePath, Reply::error(500, u"internal"_s, u"down"_s));
        UserSession &session = f.buildSession();
        AccountPaneModel model(&session, nullptr, &f.keychain, f.store.get(), f.harness.clock);
        QVERIFY(model.canDelete());
        model.runDelete();
        // runDelete returns before the reply is handled, so these plain checks see the state in
        // between. While it lasts canDelete is false, which keeps a second request from being
        // started.
        QVERIFY(model.deleteInFlight());
        QCOMPARE(model.deleteSubtitle(), u"Deleting…"_s);
        QCOMPARE(model.deleteTrailing(), u"Working…"_s);
        QVERIFY(!model.canDelete());
        QTRY_VERIFY(!model.deleteInFlight());
        QVERIFY(!model.deleteError().isEmpty());
        // Exactly one request: a failed deletion is not repeated by itself.
        QCOMPARE(f.harness.backend.count("POST", deletePath), 1);
        QVERIFY(session.isSignedIn());
        QVERIFY(f.item(KeychainItem::backendAccessToken).has_value());
        QCOMPARE(model.deleteTrailing(), u"Delete"_s);
        // The error stays until it is dismissed, even though the row already offers to delete
        // again.
        model.dismissDeleteError();
        QVERIFY(model.deleteError().isEmpty());
    }

    void deletionAndSignOutEndTheSession()
    {
        SessionFixture f;
        QVERIFY(f.start());
        f.storeSignedIn(u"user-1"_s);
        f.harness.backend.setReply("POST", deletePath, Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        UserSession &session = f.buildSession();
        AccountPaneModel model(&session, nullptr, &f.keychain, f.store.get(), f.harness.clock);
        QSignalSpy changed(&model, &AccountPaneModel::changed);
        model.runDelete();
        QTRY_VERIFY(!model.deleteInFlight());
        QVERIFY(model.deleteError().isEmpty());
        // The session must have ended by the time deleteInFlight falls, since this check does not
        // wait.
        QVERIFY(!session.isSignedIn());
        QCOMPARE(model.identityTitle(), u"Not signed in"_s);
        QVERIFY(model.showConnect());

        // Sign-out gets a fixture of its own, with its own keychain, settings and backend, because
        // the deletion has used up the first session.
        SessionFixture g;
        QVERIFY(g.start());
        g.storeSignedIn(u"user-2"_s);
        UserSession &other = g.buildSession();
        AccountPaneModel signedIn(&other, nullptr, &g.keychain, g.store.get(), g.harness.clock);
        QCOMPARE(signedIn.identityTitle(), u"Ada"_s);
        // Chosen by the user: the sign-in screen that follows says so rather than "expired".
        ServiceSlot<SettingsStore>::set(&g.settings);
        // The guard empties the slot on every way out, a failed check included. It is declared
        // after the fixture, so it runs before the settings it points to are destroyed.
        const auto unset = qScopeGuard([] { ServiceSlot<SettingsStore>::set(nullptr); });
        // The flag has to be unset beforehand, or finding it set afterwards would say nothing
        // about signOut.
        QVERIFY(!g.settings.get(AccountSettings::signedOutByUser));
        signedIn.signOut();
        QTRY_VERIFY(!other.isSignedIn());
        QCOMPARE(signedIn.identityTitle(), u"Not signed in"_s);
        QVERIFY(g.settings.get(AccountSettings::signedOutByUser));
    }

    void deletionWithoutATokenSaysSo()
    {
        SessionFixture f;
        QVERIFY(f.start());
        f.storeSignedIn(u"user-1"_s);
        UserSession &session = f.buildSession();
        // The token is taken away after the session was built, so the session still counts as
        // signed in while the keychain has nothing to send. The deletion must then end with a
        // message, without a request to the backend and without ending the session.
        f.keychain.setBackendAccessToken(std::nullopt);
        AccountPaneModel model(&session, nullptr, &f.keychain, f.store.get(), f.harness.clock);
        model.runDelete();
        QTRY_VERIFY(!model.deleteInFlight());
        QVERIFY(model.deleteError().contains(u"sign in again"_s));
        QVERIFY(session.isSignedIn());
        QCOMPARE(f.harness.backend.count("POST", deletePath), 0);
    }
};

QTEST_MAIN(TestSettingsAccount)
#include "tst_settings_account.moc"
