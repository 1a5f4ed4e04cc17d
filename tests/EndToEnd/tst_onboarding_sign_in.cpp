#include "AccessibilitySwitch.h"
#include "AccessibleButtons.h"
#include "AppJournal.h"
#include "DesktopSecretStore.h"
#include "EndToEndMain.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"
#include "support/AppHome.h"
#include "support/BackendHarness.h"
#include "support/BuildTree.h"
#include "support/LoopbackBackend.h"
#include "support/PulseTestServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrlQuery>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

constexpr int stepTimeoutMs = 20000;
const QString handoff = u"0d9e8f7a-6b5c-4d3e-9f1a-2b3c4d5e6f70"_s;
const QString code = u"browser-code-41"_s;
// The steps before sign-up that wait for a press, with the button that moves each on. The
// permissions step before them moves on by itself once everything is granted.
const QList<std::pair<QString, QString>> pressedBeforeSignUp{{u"language"_s, u"Continue"_s}, {u"tone"_s, u"Next"_s}};
}

// A new user's first minutes with the real executable on a fresh home: the companion window opens
// on onboarding, the user walks to the sign-up step and continues with Google. The browser is a
// stand-in `xdg-open` that signs the user in at once and opens the page's callback link, which
// starts a second copy of the application that hands the link to the first. The views are driven
// through the accessibility bus, the way a screen reader user would press their buttons.
class OnboardingSignInTest : public QObject
{
    Q_OBJECT

    AppHome m_home;
    LoopbackBackend m_backend;
    // The user's microphone: with it and the accessibility switch on, every permission is granted.
    PulseTestServer m_sound;
    std::optional<bool> m_accessibilityWas;
    QProcess m_app;
    QString m_openedLog;
    // What the copies the browser's callbacks start print, and their process numbers.
    QString m_secondCopyLog;
    QString m_secondCopyPids;
    qsizetype m_journalMark = 0;

    [[nodiscard]] AppJournal journal() const { return AppJournal(m_home.journalPath()); }

    // The onboarding steps the journal shows since the mark, in order.
    [[nodiscard]] QStringList stepsShown() const
    {
        QStringList steps;
        const QList<QJsonObject> events = journal().events();
        for (qsizetype index = m_journalMark; index < events.size(); ++index) {
            if (events.at(index).value(u"msg"_s).toString().startsWith(u"Onboarding step: "_s))
                steps << events.at(index).value(u"payload"_s).toObject().value(u"onboarding_step"_s).toString();
        }
        return steps;
    }

    void writeBrowser()
    {
        const QString bin = m_home.path("home") + u"/bin"_s;
        QDir().mkpath(bin);
        m_openedLog = m_home.path("tmp") + u"/opened-pages"_s;
        m_secondCopyLog = m_home.path("tmp") + u"/second-copy-output"_s;
        m_secondCopyPids = m_home.path("tmp") + u"/second-copy-pids"_s;
        QFile script(bin + u"/xdg-open"_s);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Signs the user in at once: the callback carries the page's handoff back with a code.
        script.write(u"#!/bin/sh\n"
                     "printf '%s\\n' \"$1\" >> '%1'\n"
                     "h=$(printf '%s' \"$1\" | sed -n 's/.*[?&]h=\\([^&#]*\\).*/\\1/p')\n"
                     "'%2' \"nolvar://auth?code=%3&h=$h\" >>'%4' 2>&1 &\n"
                     "echo $! >> '%5'\n"_s.arg(m_openedLog, BuildTree::path(NOLVAR_EXECUTABLE), code, m_secondCopyLog,
                                               m_secondCopyPids)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    void launch()
    {
        QProcessEnvironment env = m_home.environment();
        env.insert(u"PATH"_s, m_home.path("home") + u"/bin:"_s + env.value(u"PATH"_s));
        env.insert(u"NOLVAR_BACKEND_URL"_s, m_backend.baseUrl().toString());
        env.insert(u"NOLVAR_WEB_AUTH_URL"_s, m_backend.baseUrl().toString());
        env.insert(u"NOLVAR_APP_SECRET"_s, QString::fromLatin1(BackendHarness::kAppSecret));
        env.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        env.insert(u"PULSE_SERVER"_s, m_sound.address());
        // What the copies say of the callback relay goes into a failure's story.
        env.insert(u"QT_LOGGING_RULES"_s, u"nolvar.relay.debug=true;nolvar.auth.debug=true"_s);
        env.insert(u"QT_MESSAGE_PATTERN"_s, u"%{time process} %{category}: %{message}"_s);
        m_journalMark = journal().events().size();
        m_app.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
        m_app.setProcessEnvironment(env);
        m_app.setProcessChannelMode(QProcess::MergedChannels);
        m_app.start();
        QVERIFY2(m_app.waitForStarted(5000), qPrintable(m_app.errorString()));
        // A new user is met by onboarding without looking for the tray icon.
        QVERIFY2(waitFor([this] { return stepsShown().contains(u"permissions"_s); }), "onboarding did not show");
    }

    // Whether every copy the browser's callbacks started has ended (a zombie has). The stand-in
    // browser notes a copy's number only after starting it, and may not have come to that yet on
    // a busy machine: for each page it opened, a copy counts as running until its number is there.
    [[nodiscard]] bool secondCopiesEnded() const
    {
        QFile opened(m_openedLog);
        const qsizetype pages = opened.open(QIODevice::ReadOnly) ? opened.readAll().count('\n') : 0;
        QFile pids(m_secondCopyPids);
        const QList<QByteArray> lines = pids.open(QIODevice::ReadOnly) ? pids.readAll().split('\n')
                                                                       : QList<QByteArray>();
        if (std::count_if(lines.cbegin(), lines.cend(), [](const QByteArray &pid) { return !pid.trimmed().isEmpty(); })
            < pages)
            return false;
        for (const QByteArray &pid : lines) {
            if (pid.trimmed().isEmpty())
                continue;
            QFile stat(u"/proc/"_s + QString::fromLatin1(pid.trimmed()) + u"/stat"_s);
            if (stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z "))
                return false;
        }
        return true;
    }

    // Waits until `done`; on time-out the whole story goes to the output, as the failure message
    // is cut short.
    [[nodiscard]] bool waitFor(const std::function<bool()> &done)
    {
        if (QTest::qWaitFor(done, stepTimeoutMs))
            return true;
        qWarning().noquote() << story();
        return false;
    }

    // Presses the one showing button called `name` once the view that holds it has settled.
    void press(const QString &name)
    {
        const qint64 pid = m_app.processId();
        // The view can still swap its content between the look and the press on a busy machine:
        // a press that found no single button, or found one that went before the press, pressed
        // nothing and is tried again.
        QString why;
        AccessibleButtons::Press outcome = AccessibleButtons::Press::noSingleButton;
        QVERIFY2(waitFor([&] {
                     outcome = AccessibleButtons::press(pid, name, &why);
                     return outcome != AccessibleButtons::Press::noSingleButton
                            && outcome != AccessibleButtons::Press::gone;
                 }),
                 qPrintable(why));
        QVERIFY2(outcome == AccessibleButtons::Press::done, qPrintable(why));
    }

    void walkToSignUp()
    {
        QVERIFY2(waitFor([this] { return stepsShown().contains(u"language"_s); }),
                 "the permissions step did not move on with everything granted");
        for (qsizetype index = 0; index < pressedBeforeSignUp.size(); ++index) {
            // A step changes with a transition: the leaving step's button is gone before the next press.
            press(pressedBeforeSignUp.at(index).second);
            if (QTest::currentTestFailed())
                return;
            const QString next = index + 1 < pressedBeforeSignUp.size() ? pressedBeforeSignUp.at(index + 1).first : u"signup"_s;
            QVERIFY2(waitFor([&] { return stepsShown().contains(next); }), qPrintable(u"no step "_s + next));
        }
    }

    void quit()
    {
        ::kill(pid_t(m_app.processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.state() == QProcess::NotRunning, stepTimeoutMs);
        if (m_app.exitStatus() != QProcess::NormalExit || m_app.exitCode() != 0)
            qWarning().noquote() << story();
        QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_app.exitCode(), 0);
    }

    [[nodiscard]] QString story()
    {
        QFile second(m_secondCopyLog);
        const QString secondOutput = second.open(QIODevice::ReadOnly) ? QString::fromUtf8(second.readAll()) : QString();
        return u"--- nolvar journal ---\n%1\n--- nolvar output ---\n%2\n--- callback copies ---\n%3"_s.arg(
            journal().messages(), QString::fromUtf8(m_app.readAllStandardOutput()), secondOutput);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        if (!QtKeychainSecretStore::providerReachable())
            QSKIP("needs a secret store on the session bus");
        m_accessibilityWas = AccessibilitySwitch::read();
        if (!m_accessibilityWas)
            QSKIP("needs the accessibility bus");
        QVERIFY(m_home.isValid());
        QVERIFY(m_backend.start());
        QString error;
        if (!m_sound.start(&error))
            QSKIP(qPrintable(u"needs a sound server: "_s + error));
        QVERIFY(m_sound.loadPipeSource(u"onboarding_mic"_s, u"device.form_factor=microphone device.bus=usb"_s));
        QVERIFY(m_sound.pactl({u"set-default-source"_s, u"onboarding_mic"_s}));
        QVERIFY(AccessibilitySwitch::set(true));
        m_backend.setReply("POST", u"/v1/auth/app/start"_s,
                           Reply::json(200, QJsonObject{{u"handoffId"_s, handoff}, {u"expiresIn"_s, 600}}));
        // Tokens good for the run, by the wall clock the application goes by.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QJsonObject tokens{
            {u"accessToken"_s, u"onboarding-access"_s},
            {u"accessTokenExpiresAt"_s, now.addSecs(3600).toString(Qt::ISODateWithMs)},
            {u"refreshToken"_s, u"onboarding-refresh"_s},
            {u"refreshTokenExpiresAt"_s, now.addDays(30).toString(Qt::ISODateWithMs)},
            {u"user"_s, QJsonObject{{u"id"_s, u"onboarding-user"_s}, {u"email"_s, QJsonValue::Null}}},
        };
        m_backend.setReply("POST", u"/v1/auth/app/exchange"_s, Reply::json(200, tokens));
        // The browser's callback is the road under test: approval by polling never comes.
        m_backend.setReply("POST", u"/v1/auth/app/poll"_s, Reply::json(200, QJsonObject{{u"status"_s, u"pending"_s}}));
        DesktopSecretStore::clearSignIn();
        writeBrowser();
    }

    void cleanupTestCase()
    {
        if (m_app.state() != QProcess::NotRunning) {
            m_app.kill();
            m_app.waitForFinished(5000);
        }
        DesktopSecretStore::clearSignIn();
        if (m_accessibilityWas)
            AccessibilitySwitch::set(*m_accessibilityWas);
        if (QTest::currentTestFailed())
            m_home.keep();
    }

    void continueWithGoogleSignsInOnce()
    {
        launch();
        QVERIFY(!QTest::currentTestFailed());
        walkToSignUp();
        QVERIFY(!QTest::currentTestFailed());
        press(u"Continue with Google"_s);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(waitFor([this] { return stepsShown().contains(u"learn"_s); }), "the flow stayed on sign-up");

        QFile opened(m_openedLog);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        const QUrl page(QString::fromUtf8(opened.readAll().trimmed()));
        QCOMPARE(page.path(), u"/auth/app"_s);
        QCOMPARE(QUrlQuery(page).queryItemValue(u"provider"_s), u"google"_s);
        QCOMPARE(QUrlQuery(page).queryItemValue(u"h"_s), handoff);
        const QList<LoopbackBackend::Request> exchanges = m_backend.requests("POST", u"/v1/auth/app/exchange"_s);
        QCOMPARE(exchanges.size(), 1);
        QCOMPARE(exchanges.constFirst().json().value(u"authCode"_s).toString(), code);
        // The callback's copy ends once the copy it relayed to confirms the exchange. Quitting that
        // copy before then leaves the callback's copy waiting on the bus for up to a minute and a
        // half, and a launch meanwhile gives way to it and shows nothing.
        QVERIFY2(waitFor([this] { return secondCopiesEnded(); }), "the callback's copy did not end");

        // Whatever else reaches the application after the sign-in, the flow moved on once.
        quit();
        QCOMPARE(stepsShown(), (QStringList{u"permissions"_s, u"language"_s, u"tone"_s, u"signup"_s, u"learn"_s}));
    }

    void relaunchKeepsTheSession()
    {
        if (m_backend.count("POST", u"/v1/auth/app/exchange"_s) == 0)
            QSKIP("the sign-in did not happen");
        const int starts = m_backend.count("POST", u"/v1/auth/app/start"_s);
        const int exchanges = m_backend.count("POST", u"/v1/auth/app/exchange"_s);
        launch();
        QVERIFY(!QTest::currentTestFailed());
        // Signed in already: the sign-up step lets the user through without a second sign-in.
        walkToSignUp();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(waitFor([this] { return stepsShown().contains(u"learn"_s); }), "the flow stayed on sign-up");
        QCOMPARE(m_backend.count("POST", u"/v1/auth/app/start"_s), starts);
        QCOMPARE(m_backend.count("POST", u"/v1/auth/app/exchange"_s), exchanges);
        quit();
    }
};

NOLVAR_END_TO_END_MAIN(OnboardingSignInTest)
#include "tst_onboarding_sign_in.moc"
