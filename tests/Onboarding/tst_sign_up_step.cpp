// The Sign Up step's state over a scripted account: its faces, the busy buttons and the status
// line per phase, and exactly one move on whichever sign of the new session comes first.
#include "OnboardingWorld.h"

#include "Core/AccountSettings.h"
#include "Core/SettingsStore.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/Steps/SignUpStepModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Step = OnboardingStep;
using Status = SignUpStepModel::Status;
using Kind = WebAuthPhase::Kind;

// One test's world, view model and step, wired together and already standing on the sign-up step.
// It does not call appeared(), so a test can arrange the account or the phase first and choose
// when the step comes on screen.
struct SignUpRig {
    explicit SignUpRig(bool preview = false, bool completed = false)
    {
        // Set before the view model exists, so that it is built in a world where the setup is
        // already finished. A completed setup is what makes the step a re-entry in the tests
        // below.
        world.setCompleted(completed);
        vm = std::make_unique<OnboardingViewModel>(world.environment, preview);
        // Walks on from whichever step the view model opens at, and runs zero times if that is
        // already signUp. Nothing else ends the loop, so signUp has to stay reachable through
        // advance().
        while (vm->currentStep() != Step::signUp)
            vm->advance();
        step = std::make_unique<SignUpStepModel>(world.account, *vm);
    }

    // The order of these three matters: members are destroyed in reverse, so the step goes before
    // the view model it was given, and the world both were built over goes last.
    OnboardingWorld world;
    std::unique_ptr<OnboardingViewModel> vm;
    std::unique_ptr<SignUpStepModel> step;
};

// The name is given in two parts because faces() expects them back from userName() as one string
// joined by a space.
UserAccount namedUser()
{
    UserAccount user;
    user.id = u"user-1"_s;
    user.givenName = u"Ada"_s;
    user.familyName = u"Lovelace"_s;
    user.email = u"ada@example.com"_s;
    return user;
}
}

// Every test builds its own SignUpRig, so no account, setting or recorded call carries over from
// one test or data row to the next.
class TestSignUpStep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The card needs three things at once: a user, a usable session and a first run. A user with
    // usable = false gives no card, and neither does a usable session without a user.
    void faces_data()
    {
        QTest::addColumn<bool>("hasUser");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<bool>("reentry");
        QTest::addColumn<bool>("card");
        QTest::newRow("signed out") << false << false << false << false;
        QTest::newRow("a token without a user") << false << true << false << false;
        QTest::newRow("a user whose session expired") << true << false << false << false;
        QTest::newRow("a real session") << true << true << false << true;
        // Differs from the row above only in the completed setup, which alone is enough to hide
        // the card.
        QTest::newRow("a real session on a re-entry") << true << true << true << false;
    }
    void faces()
    {
        QFETCH(bool, hasUser);
        QFETCH(bool, usable);
        QFETCH(bool, reentry);
        QFETCH(bool, card);
        // The row's re-entry flag goes in as the rig's `completed`; the rig is never a preview
        // here.
        SignUpRig rig(false, reentry);
        if (hasUser)
            rig.world.account.setUser(namedUser());
        rig.world.account.setUsable(usable);
        QCOMPARE(rig.step->showsCard(), card);
        QCOMPARE(rig.step->isReauthEntry(), reentry);
        if (card) {
            QCOMPARE(rig.step->userName(), u"Ada Lovelace"_s);
            QCOMPARE(rig.step->userEmail(), u"ada@example.com"_s);
        }
    }

    // Back at sign-in after the setup, the step says why as it happened: the user signed out, a
    // session this computer had was lost, or no sign-in is known here. Signing in again clears a
    // deliberate sign-out, so the next loss reads as an expiry.
    void reentryReasonSaysWhatHappened_data()
    {
        // The rows also fix which reason wins. With signedOut and hadSession both true the answer
        // is "signedOut", and a session this computer had reads as "expired" only once the keyring
        // has answered; until then it is "keyring".
        QTest::addColumn<bool>("signedOut");
        QTest::addColumn<bool>("hadSession");
        QTest::addColumn<bool>("keyringAnswered");
        QTest::addColumn<QString>("reason");
        QTest::newRow("never signed in") << false << false << true << u"signIn"_s;
        QTest::newRow("session lost") << false << true << true << u"expired"_s;
        QTest::newRow("signed out on purpose") << true << true << true << u"signedOut"_s;
        // Nothing was lost: the keyring has not given the session back yet.
        QTest::newRow("keyring yet to answer") << false << true << false << u"keyring"_s;
    }
    void reentryReasonSaysWhatHappened()
    {
        QFETCH(bool, signedOut);
        QFETCH(bool, hadSession);
        QFETCH(bool, keyringAnswered);
        QFETCH(QString, reason);
        SignUpRig rig(false, true);
        rig.world.settings.set(AccountSettings::signedOutByUser, signedOut);
        rig.world.settings.set(AccountSettings::hasSignedIn, hadSession);
        rig.world.account.setKnown(keyringAnswered);
        QVERIFY(rig.step->isReauthEntry());
        QCOMPARE(rig.step->reentryReason(), reason);
        // Lets the keyring answer in the row where it had not, so that all four rows can end at
        // the same reason below.
        rig.world.account.setKnown(true);

        // A whole sign-in followed by its loss: usable goes true, then false. Whatever the row
        // began with, the result must be "expired". A sign-out flag that outlived the sign-in
        // would still give "signedOut", and a sign-in that left no trace would still give "signIn"
        // in the first row.
        rig.world.account.setUser(namedUser());
        rig.world.account.setUsable(true);
        rig.world.account.setUsable(false);
        QCOMPARE(rig.step->reentryReason(), u"expired"_s);
    }

    // Only the phases where the app itself is busy count as working. Waiting in the browser does
    // not, so the buttons stay lit and can start over, and success shows no status line, just like
    // idle.
    void statusFollowsThePhase_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("working");
        QTest::newRow("idle") << Kind::Idle << Status::None << false;
        QTest::newRow("starting") << Kind::Starting << Status::Opening << true;
        QTest::newRow("waiting in the browser") << Kind::WaitingInBrowser << Status::Waiting << false;
        QTest::newRow("exchanging") << Kind::Exchanging << Status::Finishing << true;
        QTest::newRow("success") << Kind::Success << Status::None << false;
        QTest::newRow("failed") << Kind::Failed << Status::Failed << false;
    }
    void statusFollowsThePhase()
    {
        QFETCH(Kind, kind);
        QFETCH(Status, status);
        QFETCH(bool, working);
        SignUpRig rig;
        // Only the failed row carries a message, and the step must hand it on unchanged; in the
        // other rows failureMessage() has to be empty.
        rig.world.account.setPhase({kind, kind == Kind::Failed ? u"The sign-in link expired — try again."_s : QString()});
        QCOMPARE(rig.step->status(), status);
        QCOMPARE(rig.step->isWorking(), working);
        QCOMPARE(rig.step->buttonsOpacity(), working ? 0.55 : 1.0);
        QCOMPARE(rig.step->failureMessage(), kind == Kind::Failed ? u"The sign-in link expired — try again."_s : QString());
    }

    void aProviderPressStartsTheSignIn()
    {
        SignUpRig rig;
        // Starting from a failure shows that a press also serves as the retry: the status has to
        // leave Failed without the test setting another phase.
        rig.world.account.setPhase(WebAuthPhase::failed(u"Network down"_s));
        rig.step->appeared();
        rig.step->startProviderAuth(u"google"_s);
        QVERIFY(rig.step->startedInteractiveAuth());
        // Compares the whole list, so it also proves that appeared() asked nothing of the account.
        QCOMPARE(rig.world.account.calls, QStringList{u"start:google"_s});
        QCOMPARE(rig.step->status(), Status::Opening);
        // While starting the buttons do nothing.
        rig.step->startProviderAuth(u"apple"_s);
        QCOMPARE(rig.world.account.calls.size(), 1);
        // Waiting in the browser they start over.
        rig.world.account.setPhase({Kind::WaitingInBrowser, {}});
        rig.step->startProviderAuth(u"apple"_s);
        QCOMPARE(rig.world.account.calls.constLast(), u"start:apple"_s);
        // "Start over" resets the sign-in and keeps it interactive.
        rig.world.account.setPhase({Kind::WaitingInBrowser, {}});
        rig.step->startOver();
        QCOMPARE(rig.world.account.calls.constLast(), u"reset"_s);
        QCOMPARE(rig.step->status(), Status::None);
        QVERIFY(rig.step->startedInteractiveAuth());
    }

    // A copy without its backend cannot sign in at all: the step says what to set, dims the
    // buttons and starts nothing, instead of a failure that reads as passing.
    void aCopyWithoutABackendSaysSoAndStartsNothing()
    {
        SignUpRig rig;
        // With nothing missing the notice is empty, so the text checked further down can only come
        // from the missing name.
        QCOMPARE(rig.step->backendMissingNotice(), QString());
        rig.world.account.missingBackend = {u"NOLVAR_APP_SECRET"_s};
        rig.world.account.setPhase({});
        rig.step->appeared();
        QVERIFY(rig.step->backendMissingNotice().contains(u"NOLVAR_APP_SECRET"_s));
        // The same dimming as in a working phase, though no sign-in is running.
        QCOMPARE(rig.step->buttonsOpacity(), 0.55);
        rig.step->startProviderAuth(u"google"_s);
        QVERIFY(rig.world.account.calls.isEmpty());
        QVERIFY(!rig.step->startedInteractiveAuth());
    }

    // Each row brings the same three signs in a different order, since the user, the session and
    // the success phase may arrive in any of them.
    void anInteractiveSignInMovesOnOnce_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::newRow("user, session, success") << QStringList{u"user"_s, u"session"_s, u"success"_s};
        QTest::newRow("session, user, success") << QStringList{u"session"_s, u"user"_s, u"success"_s};
        QTest::newRow("success, then user and session") << QStringList{u"success"_s, u"user"_s, u"session"_s};
    }
    void anInteractiveSignInMovesOnOnce()
    {
        QFETCH(QStringList, order);
        SignUpRig rig;
        rig.step->appeared();
        rig.step->startProviderAuth(u"apple"_s);
        int moves = 0;
        // Connected only after the rig has walked to signUp, so the steps passed on the way are
        // not counted.
        connect(rig.vm.get(), &OnboardingViewModel::currentStepChanged, this, [&] { ++moves; });
        for (const QString &sign : order) {
            if (sign == u"user"_s)
                rig.world.account.setUser(namedUser());
            else if (sign == u"session"_s)
                rig.world.account.setUsable(true);
            else
                rig.world.account.setPhase({Kind::Success, {}});
        }
        // The card shows the account first, long enough to be read.
        QVERIFY(rig.step->showsCard());
        QCOMPARE(rig.step->userEmail(), u"ada@example.com"_s);
        // The world's clock moves only when told to, which pins the hold to the millisecond: one
        // short of signedInHoldMs the step still stands, and the next one moves it.
        rig.world.clock.advance(SignUpStepModel::signedInHoldMs - 1);
        QCOMPARE(rig.vm->currentStep(), Step::signUp);
        rig.world.clock.advance(1);
        QCOMPARE(rig.vm->currentStep(), Step::learn);
        // Three signs but a single move. A sign that scheduled a move of its own would raise the
        // count or carry the flow past learn.
        QCOMPARE(moves, 1);
        QCOMPARE(rig.world.analytics.calls.filter(u"funnel onb_view_learn"_s).size(), 1);
    }

    // Here no provider button was pressed, so there is no hold: the step moves on inside
    // appeared(), without the clock advancing.
    void aStoredSessionMovesOnWhenTheStepAppears()
    {
        SignUpRig rig;
        rig.world.account.signIn(u"user-1"_s);
        QCOMPARE(rig.vm->currentStep(), Step::signUp);
        rig.step->appeared();
        QCOMPARE(rig.vm->currentStep(), Step::learn);

        // Back on the step: the card shows and only its Continue moves on.
        rig.vm->back();
        // A second model over the same account and view model plays the page shown again. It has
        // no memory of the first visit, so what keeps it in place must come from the two objects
        // it shares with the first model.
        SignUpStepModel again(rig.world.account, *rig.vm);
        again.appeared();
        QCOMPARE(rig.vm->currentStep(), Step::signUp);
        QVERIFY(again.showsCard());
        // Repeats a sign the account has already given; with the card showing, it must not count
        // as a new session.
        rig.world.account.setUsable(true);
        QCOMPARE(rig.vm->currentStep(), Step::signUp);
        again.continueWithAccount();
        QCOMPARE(rig.vm->currentStep(), Step::learn);
    }

    void aSessionRestoredWhileShownMovesOn()
    {
        SignUpRig rig;
        rig.step->appeared();
        rig.world.account.setUser(namedUser());
        // A user alone is not a session. The move comes with the usable flag, and at once, because
        // this sign-in was not started from the step.
        QCOMPARE(rig.vm->currentStep(), Step::signUp);
        rig.world.account.setUsable(true);
        QCOMPARE(rig.vm->currentStep(), Step::learn);
    }

    void useAnotherAccountSignsOutKeepingData()
    {
        SignUpRig rig;
        rig.world.account.signIn(u"user-1"_s);
        rig.step->appeared();
        // Moving on and coming back is how the test gets to the card, as a stored session leaves
        // the step on its first appearance.
        rig.vm->back();
        SignUpStepModel card(rig.world.account, *rig.vm);
        card.appeared();
        QVERIFY(card.showsCard());

        card.signOutForAccountSwitch();
        // The exact list fixes the order: the running sign-in is reset before the account is
        // signed out, and the sign-out is the variant that keeps the data.
        QCOMPARE(rig.world.account.calls, (QStringList{u"reset"_s, u"signOut:keepData"_s}));
        QVERIFY(!card.showsCard());
        QCOMPARE(card.status(), Status::None);
        QCOMPARE(rig.vm->currentStep(), Step::signUp);

        // The next sign-in is an interactive one and moves on.
        card.startProviderAuth(u"google"_s);
        rig.world.account.signIn(u"user-2"_s);
        // Being interactive, this sign-in waits out the hold first, unlike the stored session at
        // the top of the test.
        rig.world.clock.advance(SignUpStepModel::signedInHoldMs);
        QCOMPARE(rig.vm->currentStep(), Step::learn);
    }

    void nothingMovesOnInAPreviewOrARentry_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("completed");
        QTest::newRow("preview") << true << false;
        QTest::newRow("re-entry") << false << true;
    }
    // Tries each way forward in turn: a stored session on appearing, a successful sign-in, the
    // Continue button and the direct call. None may leave signUp.
    void nothingMovesOnInAPreviewOrARentry()
    {
        QFETCH(bool, preview);
        QFETCH(bool, completed);
        SignUpRig rig(preview, completed);
        rig.world.account.signIn(u"user-1"_s);
        rig.step->appeared();
        rig.step->startProviderAuth(u"google"_s);
        rig.world.account.setPhase({Kind::Success, {}});
        rig.step->continueWithAccount();
        rig.step->advanceFromStoredSessionIfNeeded();
        QCOMPARE(rig.vm->currentStep(), Step::signUp);
        // A preview starts nothing; a re-entry signs in like anyone.
        QCOMPARE(rig.world.account.calls.contains(u"start:google"_s), !preview);
    }
};

// Only models are exercised, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestSignUpStep)
#include "tst_sign_up_step.moc"
