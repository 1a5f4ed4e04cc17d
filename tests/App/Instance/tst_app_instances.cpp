// Two real copies of the application on a session bus of their own: a second launch gives way
// to the first and brings it forward, a launch that outranks a stale copy asks it to quit, which
// it does through its whole termination order, a sign-in callback opened in a second launch
// is exchanged by the copy that holds the sign-in, never broadcast on the bus, and a template link
// opened in a second launch is installed and shown by the first.
#include "Auth/WebAuthPkce.h"
#include "Auth/WebAuthRecords.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"
#include "support/PrivateSessionBus.h"
#include "support/SettledKeychain.h"
#include "support/BackendHarness.h"
#include "support/AppHome.h"
#include "support/AppLaunchOrder.h"
#include "support/BuildTree.h"
#include "support/StandInTray.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QUuid>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <csignal>

using namespace Qt::StringLiterals;

namespace
{
// Everything said on the bus, as the bus's own monitor prints it.
class BusMonitor
{
public:
    bool start(const QString &busAddress)
    {
        m_process.start(u"dbus-monitor"_s, {u"--address"_s, busAddress});
        if (!m_process.waitForStarted(5000))
            return false;
        // It is listening once it has said so by its first message (the name it was given).
        return m_process.waitForReadyRead(5000);
    }
    // One entry per message: its header line and its arguments.
    QStringList messages()
    {
        m_text += QString::fromLocal8Bit(m_process.readAll());
        QStringList blocks;
        for (const QString &line : m_text.split(u'\n')) {
            if (!line.startsWith(u' ') && !line.isEmpty())
                blocks.append(line);
            else if (!blocks.isEmpty())
                blocks.last() += u'\n' + line;
        }
        return blocks;
    }
    ~BusMonitor()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

private:
    QProcess m_process;
    QString m_text;
};

class Copy
{
public:
    Copy(const QString &program, QProcessEnvironment environment)
    {
        m_process.setProgram(program);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~Copy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool start(const QStringList &arguments = {})
    {
        m_process.setArguments(arguments);
        m_process.start();
        const bool started = m_process.waitForStarted(5000);
        // Kept: the process forgets its number once it has exited.
        m_pid = m_process.processId();
        return started;
    }
    bool waitForLine(const QByteArray &text, int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            output += m_process.readAllStandardOutput();
            if (output.contains(text))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                return false;
            // Never blocking: the loopback backend answers from this process's event loop.
            QTest::qWait(50);
        }
        return false;
    }
    bool waitForExit(int timeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
            QTest::qWait(50);
        output += m_process.readAllStandardOutput();
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    }
    void terminate() { signal(SIGTERM); }
    void signal(int number) { ::kill(pid_t(m_pid), number); }
    [[nodiscard]] bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    [[nodiscard]] QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    // Everything printed so far, for a failure's message.
    const QByteArray &printed()
    {
        output += m_process.readAllStandardOutput();
        return output;
    }
    [[nodiscard]] qint64 pid() const { return m_pid; }
    [[nodiscard]] int exitCode() const { return m_process.exitCode(); }

    QByteArray output;

private:
    QProcess m_process;
    qint64 m_pid = 0;
};

// The journal's records, in the order they were written.
QList<QJsonObject> journalRecords(const QString &journalPath)
{
    QList<QJsonObject> records;
    QFile file(journalPath);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    while (!file.atEnd())
        records.append(QJsonDocument::fromJson(file.readLine()).object());
    return records;
}

// Every record's time, message and step, for a failure's message.
QByteArray journalOf(const AppHome &home)
{
    QByteArray steps;
    for (const QJsonObject &record : journalRecords(home.journalPath())) {
        const QString step = record.value(u"payload"_s).toObject().value(u"step"_s).toString();
        steps += (record.value(u"ts"_s).toString() + u' ' + record.value(u"msg"_s).toString() + u" ["_s + step + u"]\n"_s).toUtf8();
    }
    return steps.isEmpty() ? QByteArray("(none)") : steps;
}

// A copy of the build's program in `tree` under `folder` ("<tree>/src/App/nolvar"), as another
// build tree has one: it keeps the runtime library where its program looks, beside it. Empty when
// it cannot be made.
QString programCopiedInto(const QTemporaryDir &folder, const QString &tree)
{
    const QString program = folder.filePath(tree + u"/src/App/nolvar"_s);
    const QString runtime = u"lib/nolvar/libonnxruntime.so.1"_s;
    const QString built = BuildTree::path(NOLVAR_EXECUTABLE);
    if (!QDir().mkpath(QFileInfo(program).path()) || !QFile::copy(built, program)
        || !QDir().mkpath(folder.filePath(tree + u"/src/lib/nolvar"_s))
        || !QFile::link(QFileInfo(built).absoluteDir().filePath(u"../"_s + runtime),
                        folder.filePath(tree + u"/src/"_s + runtime)))
        return {};
    return program;
}

QStringList terminationSteps(const QString &journalPath)
{
    QStringList steps;
    for (const QJsonObject &record : journalRecords(journalPath)) {
        const QJsonObject payload = record.value(u"payload"_s).toObject();
        if (payload.value(u"step"_s).toString() == u"app_termination_step"_s)
            steps << payload.value(u"name"_s).toString();
    }
    return steps;
}
}

class TestAppInstances : public QObject
{
    Q_OBJECT

    PrivateBus m_bus;
    std::unique_ptr<PrivateKeyring> m_keyring;

    QProcessEnvironment environmentFor(const AppHome &home) const
    {
        // Returning users: no copy opens its window by itself, so only a launch's request does.
        home.markOnboardingFinished();
        // On X11 the entry picks the platform itself; without a display, offscreen.
        QProcessEnvironment env = home.environment(qEnvironmentVariableIsEmpty("DISPLAY") ? u"offscreen"_s : QString());
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address);
        return env;
    }

    // A browser sign-in under way in a first copy whose window the user has met already, on a
    // backend of the test's own (the code exchange left for the test to script).
    struct SignInUnderWay {
        BackendHarness backend;
        AppHome home;
        QString handoff = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QProcessEnvironment environment;
        std::unique_ptr<Copy> first;
    };
    void startSignInUnderWay(SignInUnderWay &scene)
    {
        QVERIFY(scene.backend.start());
        // The copies read the real clock: the tokens handed out must be valid by it.
        scene.backend.clock.setNow(QDateTime::currentDateTimeUtc());
        scene.backend.backend.setReply("POST", u"/v1/auth/app/poll"_s,
                                       LoopbackBackend::Reply::json(200, QJsonObject{{u"status"_s, u"pending"_s}}));

        // A browser sign-in under way, as the first copy keeps it for a relaunch: it picks it up
        // when it starts.
        const WebAuthPendingState pending{scene.handoff, WebAuthPkce::makeCodeVerifier(),
                                          WebAuthPkce::makeCodeVerifier(), QDateTime::currentDateTimeUtc().addSecs(600),
                                          std::nullopt};
        {
            KeychainStorage keychain(std::make_unique<QtKeychainSecretStore>(), Clock::system());
            // Signed out, with nothing left of an earlier sign-in in the shared secret store.
            for (const char *item :
                 {KeychainItem::backendAccessToken, KeychainItem::backendAccessTokenExpiresAt,
                  KeychainItem::backendRefreshToken, KeychainItem::backendRefreshTokenExpiresAt, KeychainItem::userId,
                  KeychainItem::appleUserJson, KeychainItem::webAuthCallbackDelivery,
                  KeychainItem::webAuthCompletedCallback, KeychainItem::webAuthDuplicateCallbackCompleted})
                keychain.remove(QString::fromLatin1(item));
            QVERIFY(keychain.write(pending.toJson(), QString::fromLatin1(KeychainItem::webAuthPending)));
            QVERIFY(SettledKeychain::waitUntilSettled(keychain));
            QVERIFY(!keychain.isMemoryOnly());
        }

        QProcessEnvironment &env = scene.environment;
        env = environmentFor(scene.home);
        env.insert(u"NOLVAR_BACKEND_URL"_s, scene.backend.backend.baseUrl().toString());
        env.insert(u"NOLVAR_APP_SECRET"_s, QString::fromLatin1(BackendHarness::kAppSecret));
        // What both copies say of the relay goes into a failure's message.
        env.insert(u"QT_LOGGING_RULES"_s,
                   u"nolvar.relay.debug=true;nolvar.instance.debug=true;nolvar.auth.debug=true"_s);
        scene.first = std::make_unique<Copy>(BuildTree::path(NOLVAR_EXECUTABLE), env);
        QVERIFY(scene.first->start());
        QVERIFY2(scene.first->waitForLine("[Nolvar] started"), scene.first->output.constData());

        // The user has met the companion window already. Opened for the first time, under the
        // sanitizers on a busy machine, it can hold the first copy longer than the relaying copy
        // waits, which then rightly exchanges the code itself.
        Copy opener(BuildTree::path(NOLVAR_EXECUTABLE), env);
        QVERIFY(opener.start());
        QVERIFY2(opener.waitForExit(), opener.printed().constData());
        QVERIFY(QTest::qWaitFor([&] { return journalOf(scene.home).contains("Companion window opened"); }, 30000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_bus.start(), "dbus-daemon did not start");
        // This process seeds the secret store on the same bus the copies use.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address.toLocal8Bit());
        if (!QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s).isEmpty()) {
            m_keyring = std::make_unique<PrivateKeyring>();
            QVERIFY2(m_keyring->start(m_bus.address), "the keyring did not come up");
        }
    }

    void cleanupTestCase()
    {
        m_keyring.reset();
        // The keyring library quits a program whose session bus goes away, as GLib programs on a
        // desktop do: this test takes its own bus down as it ends.
        std::signal(SIGTERM, SIG_IGN);
    }

    // Two copies started at once (a double-click, an autostart beside a manual start), the second
    // 0 and 50 ms after the first, ten rounds each. What one asks of the other waits until that one
    // has started: one gives way once the other has come forward for it. Exactly one copy runs,
    // with its tray icon, and neither dies; the one that gives way started nothing (no tray, no
    // store), so the one that stays never finds the store held and falls back to memory.
    void twoLaunchesAtOnceLeaveOneCopyWithItsTray()
    {
        if (const auto missing = StandInTray::missingFacility())
            QSKIP(qPrintable(*missing));
        // A panel busy at the moment two launches come: each copy's launch waits for the tray's
        // picture, and what the other asks of it meanwhile has to wait too.
        StandInTray tray;
        QVERIFY2(tray.start(1000), "the stand-in tray did not come up");
        AppHome home;
        const QProcessEnvironment environment = environmentFor(home);
        for (const int apartMs : {0, 50}) {
            for (int round = 0; round < 10; ++round) {
                const qsizetype mark = tray.mark();
                Copy first(BuildTree::path(NOLVAR_EXECUTABLE), environment);
                Copy second(BuildTree::path(NOLVAR_EXECUTABLE), environment);
                QVERIFY(first.start());
                if (apartMs > 0)
                    QTest::qWait(apartMs);
                QVERIFY(second.start());
                const auto story = [&] {
                    return "apart " + QByteArray::number(apartMs) + " ms, round " + QByteArray::number(round)
                        + "\n--- first:\n" + first.printed() + "\n--- second:\n" + second.printed();
                };
                // What both copies said, whole, when a check fails.
                const auto told = [&story](bool ok) {
                    if (!ok)
                        qWarning().noquote() << story();
                    return ok;
                };
                QVERIFY2(QTest::qWaitFor([&] { return !first.isRunning() || !second.isRunning(); }, 60000), story());
                Copy &left = first.isRunning() ? second : first;
                Copy &kept = first.isRunning() ? first : second;
                QVERIFY(told(left.waitForExit() && left.exitCode() == 0));
                QVERIFY(told(left.printed().contains("keeping pid " + QByteArray::number(kept.pid()))));
                QVERIFY(told(!left.printed().contains("[Nolvar] tray ready")));
                QVERIFY(told(kept.waitForLine("[Nolvar] started")));
                // Served only once it has started.
                QVERIFY(told(kept.waitForLine("[Nolvar] brought forward by another launch")));
                QVERIFY(told(kept.printed().indexOf("[Nolvar] brought forward")
                             > kept.printed().indexOf("[Nolvar] started")));
                QVERIFY(told(!tray.iconOfProcessRegisteredAfter(mark, kept.pid(), 30000).isEmpty()));
                QVERIFY(told(kept.isRunning()));
                kept.terminate();
                QVERIFY(told(kept.waitForExit() && kept.exitCode() == 0));
                // The staying copy kept the store on disk: the other never opened it.
                for (Copy *copy : {&left, &kept})
                    QVERIFY(told(!copy->printed().contains("Falling back to in-memory store")));
            }
        }
    }

    // Quit and start again at once: a launch that finds the running copy quitting, or that copy
    // told to quit while the launch's request reaches it, waits for it to be gone and takes over,
    // where giving way to it would leave nothing running. The running copy is held (SIGSTOP) until
    // the launch has asked, as one busy finishing a dictation or opening its window is. SIGTERM
    // first, then launch, five rounds; launch first and SIGTERM 60 to 240 ms after the launch
    // began to ask, five rounds; the same with the tray's Quit, which reaches the copy with the
    // launch's request, five rounds. Each round's new copy is the next round's running one.
    void aLaunchBesideACopyThatQuitsTakesOver()
    {
        if (const auto missing = StandInTray::missingFacility())
            QSKIP(qPrintable(*missing));
        StandInTray tray;
        QVERIFY2(tray.start(), "the stand-in tray did not come up");
        AppHome home;
        const QProcessEnvironment environment = environmentFor(home);
        auto running = std::make_unique<Copy>(BuildTree::path(NOLVAR_EXECUTABLE), environment);
        QVERIFY(running->start());
        QVERIFY2(running->waitForLine("[Nolvar] started"), running->printed().constData());
        enum class Quit { signalFirst, signalWhileAsked, trayWhileAsked };
        for (int round = 0; round < 15; ++round) {
            const Quit quit = round < 5 ? Quit::signalFirst
                : round < 10            ? Quit::signalWhileAsked
                                        : Quit::trayWhileAsked;
            const int quitAfterMs = 60 + 45 * (round % 5);
            const QByteArray pid = QByteArray::number(running->pid());
            const qsizetype mark = tray.mark();
            auto launch = std::make_unique<Copy>(BuildTree::path(NOLVAR_EXECUTABLE), environment);
            const auto story = [&] {
                const QByteArray how = quit == Quit::signalFirst ? QByteArray("quit, then launch")
                    : quit == Quit::signalWhileAsked             ? QByteArray("launch, SIGTERM after ")
                                                                 : QByteArray("launch, the tray's Quit after ");
                return how + (quit == Quit::signalFirst ? QByteArray() : QByteArray::number(quitAfterMs) + " ms")
                    + ", round " + QByteArray::number(round) + "\n--- running:\n" + running->printed()
                    + "\n--- launch:\n" + launch->printed();
            };
            // What both copies said, whole, when a check fails.
            const auto told = [&story](bool ok) {
                if (!ok)
                    qWarning().noquote() << story();
                return ok;
            };
            // Looked up while the copy runs: a panel knows its icon's menu before the click.
            std::function<bool()> clickQuit;
            if (quit == Quit::trayWhileAsked) {
                clickQuit = StandInTray::clickToSendLater(tray.iconOfProcessRegisteredAfter(0, running->pid(), 30000),
                                                          u"Quit"_s);
                QVERIFY(told(bool(clickQuit)));
            }
            running->signal(SIGSTOP);
            if (quit == Quit::signalFirst)
                running->terminate();
            QVERIFY(launch->start());
            const bool asked = launch->waitForLine("[Nolvar] asking pid " + pid);
            if (quit != Quit::signalFirst)
                QTest::qWait(quitAfterMs);
            if (quit == Quit::signalWhileAsked)
                running->terminate();
            const bool clicked = quit != Quit::trayWhileAsked || clickQuit();
            running->signal(SIGCONT);
            QVERIFY(told(asked && clicked));
            QVERIFY(told(launch->waitForLine("[Nolvar] pid " + pid + " is quitting; waiting for it to end")));
            QVERIFY(told(running->waitForExit(30000) && running->exitCode() == 0));
            QVERIFY(told(quit != Quit::trayWhileAsked
                         || running->printed().contains("[Nolvar] quitting from the tray menu")));
            QVERIFY(told(launch->waitForLine("[Nolvar] started")));
            QVERIFY(told(!tray.iconOfProcessRegisteredAfter(mark, launch->pid(), 30000).isEmpty()));
            QVERIFY(told(launch->isRunning()));
            running = std::move(launch);
        }
        running->terminate();
        QVERIFY2(running->waitForExit() && running->exitCode() == 0, running->printed().constData());
    }

    // Two program files of the same build (a build tree's and a copy of it elsewhere) started
    // together, ten rounds: each asks the other to prove it is a copy of Nolvar while it decides,
    // and each answers while it waits for its own answer. Both apply the one rule, so one serves
    // and the other gives way to it, and nobody is told that the other "is no copy of Nolvar".
    void twoProgramFilesStartedTogetherLeaveOneServing()
    {
        QTemporaryDir folder;
        const QString otherProgram = programCopiedInto(folder, u"other"_s);
        QVERIFY(!otherProgram.isEmpty());

        // One user's session: one private runtime folder, whose key both prove themselves with.
        AppHome home;
        const QProcessEnvironment environment = environmentFor(home);
        for (int round = 0; round < 10; ++round) {
            Copy built(BuildTree::path(NOLVAR_EXECUTABLE), environment);
            Copy other(otherProgram, environment);
            QVERIFY(built.start());
            QVERIFY(other.start());
            const auto story = [&] {
                return "round " + QByteArray::number(round) + "\n--- the build's:\n" + built.printed()
                    + "\n--- the copy elsewhere:\n" + other.printed();
            };
            QVERIFY2(QTest::qWaitFor([&] { return !built.isRunning() || !other.isRunning(); }, 60000), story());
            Copy &left = built.isRunning() ? other : built;
            Copy &kept = built.isRunning() ? built : other;
            QVERIFY2(left.waitForExit() && left.exitCode() == 0, story());
            QVERIFY2(left.printed().contains("duplicate launch from another program file; keeping pid "
                                             + QByteArray::number(kept.pid())),
                     story());
            QVERIFY2(kept.waitForLine("[Nolvar] started"), story());
            QVERIFY2(kept.waitForLine("[Nolvar] brought forward by another launch"), story());
            for (Copy *copy : {&left, &kept}) {
                QVERIFY2(!copy->printed().contains("no copy of Nolvar"), story());
                QVERIFY2(!copy->printed().contains("Falling back to in-memory store"), story());
            }
            kept.terminate();
            QVERIFY2(kept.waitForExit() && kept.exitCode() == 0, story());
        }
    }

    void aSecondLaunchGivesWayAndBringsTheFirstForward()
    {
        AppHome home;
        Copy first(BuildTree::path(NOLVAR_EXECUTABLE), environmentFor(home));
        QVERIFY(first.start());
        QVERIFY2(first.waitForLine("[Nolvar] started"), first.output.constData());

        Copy second(BuildTree::path(NOLVAR_EXECUTABLE), environmentFor(home));
        QVERIFY(second.start());
        QVERIFY2(second.waitForExit(), second.output.constData());
        QVERIFY2(second.exitCode() == 0, second.printed().constData());
        QVERIFY2(second.output.contains("[Nolvar] duplicate launch from same build path; keeping pid "
                                        + QByteArray::number(first.pid())),
                 second.output.constData());
        // It started nothing of its own.
        QVERIFY2(!second.output.contains("[Nolvar] started"), second.output.constData());
        QVERIFY2(first.waitForLine("[Nolvar] brought forward by another launch"), first.output.constData());
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            // The companion window is up on the display.
            QProcess search;
            search.start(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s,
                                       QString::number(first.pid()), u"--name"_s, u"Nolvar"_s});
            QVERIFY(search.waitForFinished(15000));
            QVERIFY2(!search.readAllStandardOutput().trimmed().isEmpty(), "no visible companion window");
        }

        first.terminate();
        QVERIFY(first.waitForExit());
        QVERIFY2(first.exitCode() == 0, first.printed().constData());
    }

    void aCopyOfAnotherProgramFileKeepsServingWhenABuildStartsBeside()
    {
        // An older build in another build tree: the same rank as this one and an older build, yet
        // it may be in the middle of a dictation, so the newer build gives way to it.
        QTemporaryDir folder;
        const QString staleProgram = programCopiedInto(folder, u"stale"_s);
        QVERIFY(!staleProgram.isEmpty());
        QFile stale(staleProgram);
        QVERIFY(stale.open(QIODevice::ReadWrite));
        QVERIFY(stale.setFileTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC), QFileDevice::FileModificationTime));
        stale.close();

        AppHome staleHome;
        Copy old(staleProgram, environmentFor(staleHome));
        QVERIFY(old.start());
        QVERIFY2(old.waitForLine("[Nolvar] started"), old.output.constData());

        // The same user's session: one private runtime folder, whose key the older build proves
        // itself a copy of Nolvar with.
        AppHome home;
        QProcessEnvironment freshEnvironment = environmentFor(home);
        freshEnvironment.insert(u"XDG_RUNTIME_DIR"_s, staleHome.path("runtime"));
        Copy fresh(BuildTree::path(NOLVAR_EXECUTABLE), freshEnvironment);
        QVERIFY(fresh.start());
        QVERIFY2(fresh.waitForLine("[Nolvar] duplicate launch from another program file; keeping pid "
                                   + QByteArray::number(old.pid())),
                 fresh.output.constData());
        QVERIFY2(fresh.waitForExit(), fresh.output.constData());
        QVERIFY(!fresh.output.contains("terminating stale duplicate"));
        QVERIFY2(!old.output.contains("asked to quit by another copy"), old.output.constData());

        // Still running, and it ends in order when asked.
        old.terminate();
        QVERIFY2(old.waitForExit(), old.output.constData());
        QVERIFY2(old.exitCode() == 0, old.printed().constData());
        QCOMPARE(terminationSteps(staleHome.journalPath()), AppLaunchOrder::terminationSteps);
    }

    void aTemplateLinkOpenedInASecondLaunchShowsInTheFirst()
    {
        AppHome home;
        Copy first(BuildTree::path(NOLVAR_EXECUTABLE), environmentFor(home));
        QVERIFY(first.start());
        QVERIFY2(first.waitForLine("[Nolvar] started"), first.output.constData());

        Copy second(BuildTree::path(NOLVAR_EXECUTABLE), environmentFor(home));
        QVERIFY(second.start({u"nolvar://prompts/add/debug-fix"_s}));
        QVERIFY2(second.waitForExit(), second.output.constData());
        QVERIFY2(second.exitCode() == 0, second.printed().constData());
        QVERIFY2(first.waitForLine("[Nolvar] brought forward by another launch"), first.output.constData());

        // The giving-way copy handed the link over and the first one takes it up: its banner (and
        // any question it asks) is where the user is.
        const auto steps = [&] {
            QStringList all;
            for (const QJsonObject &record : journalRecords(home.journalPath()))
                all << record.value(u"payload"_s).toObject().value(u"step"_s).toString();
            return all;
        };
        QTRY_VERIFY_WITH_TIMEOUT(steps().contains(u"prompt_template_links_received"_s), 30000);
        QVERIFY(steps().contains(u"prompt_template_links_forwarded"_s));

        first.terminate();
        QVERIFY(first.waitForExit());
        QVERIFY2(first.exitCode() == 0, first.printed().constData());
    }

    // A plain script took the application's name on the bus before any copy ran. A copy started
    // with a sign-in link does not give way to it: it tells the user, runs on its own and keeps
    // the link; the script is handed nothing, not the code, not the links, not even a request to
    // come forward. A later launch still gives way to that real copy and hands its link over.
    void aProgramInNolvarsPlaceIsHandedNothing()
    {
        QProcess impostor;
        QProcessEnvironment impostorEnvironment = QProcessEnvironment::systemEnvironment();
        impostorEnvironment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address);
        impostor.setProcessEnvironment(impostorEnvironment);
        impostor.start(u"/usr/bin/python3"_s,
                       {BuildTree::path(NOLVAR_FOREIGN_OWNER_SCRIPT), u"app.nolvar.Nolvar"_s, u"--notifications"_s});
        QVERIFY(impostor.waitForStarted(5000));
        const auto stopImpostor = qScopeGuard([&impostor] {
            impostor.kill();
            impostor.waitForFinished(3000);
        });
        QByteArray heard;
        const auto impostorSaid = [&](const QByteArray &text) {
            return QTest::qWaitFor(
                [&] {
                    heard += impostor.readAllStandardOutput();
                    return heard.contains(text);
                },
                30000);
        };
        QVERIFY2(impostorSaid("ready"), impostor.readAllStandardError().constData());

        AppHome home;
        Copy first(BuildTree::path(NOLVAR_EXECUTABLE), environmentFor(home));
        const QString link = u"nolvar://auth?code=not-for-strangers&h="_s
            + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QVERIFY(first.start({link}));
        QVERIFY2(first.waitForLine("[Nolvar] started"), first.output.constData());
        QVERIFY2(
            first.output.contains("which is no copy of Nolvar: nothing is handed to it, and this copy runs on its own"),
            first.output.constData());
        QVERIFY2(impostorSaid("notified Another program took Nolvar’s place | "), heard.constData());
        QVERIFY2(heard.contains(QByteArray::number(impostor.processId())), heard.constData());

        Copy second(BuildTree::path(NOLVAR_EXECUTABLE), environmentFor(home));
        QVERIFY(second.start({u"nolvar://prompts/add/debug-fix"_s}));
        QVERIFY2(second.waitForExit(), second.output.constData());
        QVERIFY2(second.exitCode() == 0, second.printed().constData());
        QVERIFY2(second.output.contains("[Nolvar] duplicate launch from same build path; keeping pid "
                                        + QByteArray::number(first.pid())),
                 second.output.constData());
        QTRY_VERIFY_WITH_TIMEOUT(journalOf(home).contains("[prompt_template_links_received]"), 30000);

        first.terminate();
        QVERIFY(first.waitForExit());
        QVERIFY2(first.exitCode() == 0, first.printed().constData());
        heard += impostor.readAllStandardOutput();
        // Asked who it is, it gave no right answer; nothing else ever reached it.
        for (const char *call : {"OpenRequest", "DeliverCallback", "OpenLinks", "Activate", "Quit"})
            QVERIFY2(!heard.contains(QByteArray("called ") + call), heard.constData());
        QVERIFY(!heard.contains("not-for-strangers"));
    }

    void aCallbackOpenedInASecondLaunchIsExchangedByTheFirst()
    {
        if (!m_keyring)
            QSKIP("needs gnome-keyring-daemon");

        SignInUnderWay scene;
        startSignInUnderWay(scene);
        if (QTest::currentTestFailed())
            return;
        BackendHarness &backend = scene.backend;
        backend.backend.setReply("POST", u"/v1/auth/app/exchange"_s,
                                 LoopbackBackend::Reply::json(200, backend.signInAnswer(u"user-relay"_s)));
        AppHome &home = scene.home;
        const QString &handoff = scene.handoff;
        const QProcessEnvironment &env = scene.environment;
        Copy &first = *scene.first;

        BusMonitor monitor;
        QVERIFY(monitor.start(m_bus.address));
        const QString code = u"relayed-one-time-code-4711"_s;
        Copy second(BuildTree::path(NOLVAR_EXECUTABLE), env);
        QVERIFY(second.start({u"nolvar://auth?code="_s + code + u"&h="_s + handoff}));
        // Acknowledged by the first copy, the giving-way copy leaves without waiting for its 30 s
        // watchdog (its words are checked below); the wait itself allows for a loaded, instrumented run.
        const auto tellTheStory = [&] {
            qWarning().noquote() << "--- the second copy:\n" << second.output << "\n--- the first copy:\n"
                                 << first.printed() << "\n--- the journal:\n" << journalOf(home);
        };
        const bool secondLeft = second.waitForExit(60000);
        if (!secondLeft)
            tellTheStory();
        QVERIFY(secondLeft);
        QVERIFY2(second.exitCode() == 0, second.printed().constData());
        QVERIFY(!second.output.contains("no callback work after 30s"));

        const int exchanges = backend.backend.count("POST", u"/v1/auth/app/exchange"_s);
        if (exchanges != 1)
            tellTheStory();
        QCOMPARE(exchanges, 1);
        QCOMPARE(backend.backend.requests("POST", u"/v1/auth/app/exchange"_s).at(0).json().value(u"authCode"_s).toString(),
                 code);
        // The code went to the first copy in a call addressed to it, never in a signal.
        const QStringList messages = monitor.messages();
        const auto carrying = [&](const QString &header) {
            return std::count_if(messages.cbegin(), messages.cend(),
                                 [&](const QString &m) { return m.startsWith(header) && m.contains(code); });
        };
        QCOMPARE(carrying(u"signal"_s), 0);
        QVERIFY(carrying(u"method call"_s) >= 1);
        // The runtime starts once the exchanged session is stored, a while after the exchange.
        const bool runtimeStarted = QTest::qWaitFor([&] { return journalOf(home).contains("Voice runtime started on sign-in"); }, 30000);
        if (!runtimeStarted)
            tellTheStory();
        QVERIFY(runtimeStarted);

        first.terminate();
        QVERIFY(first.waitForExit());
        QVERIFY2(first.exitCode() == 0, first.printed().constData());
        // The relay was taken up and acknowledged; nothing was given up on the way.
        QFile journal(home.journalPath());
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QByteArray events = journal.readAll();
        QVERIFY(events.contains("Web-auth callback received by non-owner process; forwarding"));
        QVERIFY(!events.contains("abandoned"));
        QVERIFY(!events.contains("ACK channel unavailable"));
        // Only the copy that runs the launch sequence starts the voice runtime on a sign-in.
        QVERIFY(events.contains("Voice runtime started on sign-in"));
    }

    // The backend closes the connection on every exchange without a word. The first copy, which
    // holds the sign-in, has its round of three attempts, each written to the backend once; the
    // relaying copy, finding no acknowledgement, falls back to the code itself, and must find it
    // spent rather than send it a fourth time.
    void aCodeRelayedToABackendThatHangsUpIsSentAtMostThreeTimes()
    {
        if (!m_keyring)
            QSKIP("needs gnome-keyring-daemon");

        SignInUnderWay scene;
        startSignInUnderWay(scene);
        if (QTest::currentTestFailed())
            return;
        LoopbackBackend &backend = scene.backend.backend;
        backend.setReply(
            "POST", u"/v1/auth/app/exchange"_s,
            LoopbackBackend::Reply::json(200, QJsonObject()).dropped(LoopbackBackend::Reply::Drop::BeforeAnswer));

        Copy second(BuildTree::path(NOLVAR_EXECUTABLE), scene.environment);
        QVERIFY(second.start({u"nolvar://auth?code=hung-up-code&h="_s + scene.handoff}));
        const bool secondLeft = second.waitForExit(60000);
        const int exchanges = backend.count("POST", u"/v1/auth/app/exchange"_s);
        if (!secondLeft || exchanges != 3)
            qWarning().noquote() << "--- the second copy:\n"
                                 << second.printed() << "\n--- the first copy:\n"
                                 << scene.first->printed() << "\n--- the journal:\n"
                                 << journalOf(scene.home);
        QVERIFY(secondLeft);
        QVERIFY2(second.exitCode() == 0, second.printed().constData());
        QCOMPARE(exchanges, 3);
        // Nothing more is on its way.
        QTest::qWait(1500);
        QCOMPARE(backend.count("POST", u"/v1/auth/app/exchange"_s), 3);

        scene.first->terminate();
        QVERIFY(scene.first->waitForExit());
        QVERIFY2(scene.first->exitCode() == 0, scene.first->printed().constData());
    }
};

QTEST_GUILESS_MAIN(TestAppInstances)
#include "tst_app_instances.moc"
