#include "DictationRun.h"

#include "AccessibilitySwitch.h"
#include "AccessibleButtons.h"
#include "DesktopSecretStore.h"

#include "Core/UserAccount.h"
#include "Core/Clock.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"
#include "support/SettledKeychain.h"
#include "support/BuildTree.h"
#include "support/HeldKeys.h"
#include "support/SpokenAudio.h"

#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <csignal>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

constexpr int launchTimeoutMs = 20000;
const QString sourceName = u"e2e_mic"_s;
const QString userId = u"e2e-user-7c1d"_s;

// Lines that end a dictation before it records anything: waiting on for its later steps is pointless.
const QStringList refusals{
    u"Voice pipeline start blocked"_s, u"Voice pipeline start refused"_s, u"Hotkey press ignored"_s,
    u"Dictation pipeline failed"_s,    u"Dictation dropped"_s,
};

Reply result(const QJsonObject &object)
{
    return Reply::json(200, QJsonObject{{u"result"_s, object}});
}

QByteArray sse(const QJsonObject &event)
{
    return "data: " + QJsonDocument(event).toJson(QJsonDocument::Compact) + "\n\n";
}
}

std::optional<QString> DictationRun::missingFacility()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return u"needs an X display"_s;
    for (const char *tool : {"pulseaudio", "pactl", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return u"needs "_s + QString::fromLatin1(tool);
    }
    if (!SpokenAudio::toolsPresent())
        return u"needs flite and sox"_s;
    if (!QtKeychainSecretStore::providerReachable())
        return u"needs a secret store on the session bus"_s;
    if (!AccessibilitySwitch::read())
        return u"needs the accessibility bus"_s;
    return std::nullopt;
}

DictationRun::DictationRun(Secrets secrets, Dictation dictation)
    : m_secrets(std::move(secrets))
    , m_dictation(std::move(dictation))
{
}

DictationRun::~DictationRun()
{
    if (m_hotkeyDown)
        playHotkey(false);
    if (m_app.state() != QProcess::NotRunning) {
        m_app.kill();
        m_app.waitForFinished(5000);
    }
    if (m_sessionSeeded)
        // Other tests of the run share the secret store: nobody may find this user signed in.
        DesktopSecretStore::clearSignIn();
    if (m_accessibilityWas)
        AccessibilitySwitch::set(*m_accessibilityWas);
    if (QTest::currentTestFailed())
        m_home.keep();
}

QList<LoopbackBackend::Request> DictationRun::uploads() const
{
    QList<LoopbackBackend::Request> found;
    const QList<LoopbackBackend::Request> all = m_backend.requests(QByteArrayLiteral("POST"), u"/v2/ai"_s);
    for (const LoopbackBackend::Request &request : all) {
        if (request.json().value(u"input"_s).toObject().contains(u"audioBase64"_s))
            found.append(request);
    }
    return found;
}

QByteArray DictationRun::output()
{
    if (m_app.isOpen())
        m_output += m_app.readAllStandardOutput();
    return m_output;
}

bool DictationRun::prepare()
{
    if (!m_home.isValid())
        return fail(u"no temporary folder"_s);
    if (!m_backend.start())
        return fail(u"the loopback backend did not start"_s);
    scriptBackend();
    if (!startSoundServer() || !seedSession())
        return false;
    // A user who dictates into other applications has finished onboarding.
    if (m_onboardingFinished)
        m_home.markOnboardingFinished();
    // The desktop's accessibility setting on, as it is for a user who dictates into other apps.
    m_accessibilityWas = AccessibilitySwitch::read();
    if (!m_accessibilityWas || !AccessibilitySwitch::set(true))
        return fail(u"the accessibility switch could not be turned on"_s);

    m_window = std::make_unique<QWidget>();
    m_window->setWindowTitle(u"Dictation target"_s);
    auto *layout = new QVBoxLayout(m_window.get());
    m_field = new QLineEdit;
    m_field->setAccessibleName(u"note"_s);
    layout->addWidget(m_field);
    m_window->resize(480, 120);
    return true;
}

void DictationRun::scriptBackend()
{
    m_backend.setHandler("POST", u"/v2/ai"_s, [this](const LoopbackBackend::Request &request) {
        Reply reply = answer(request);
        return m_answersHeld ? reply.held() : reply;
    });
    // Whichever road the application takes to a polished text, it gets the same one.
    m_backend.setHandler("POST", u"/v2/ai/stream"_s, [this](const LoopbackBackend::Request &) {
        const QByteArray done = sse(QJsonObject{{u"type"_s, u"done"_s}, {u"fullText"_s, m_dictation.polished}});
        Reply reply = Reply::eventStream({done});
        return m_answersHeld ? reply.held() : reply;
    });
}

LoopbackBackend::Reply DictationRun::answer(const LoopbackBackend::Request &request) const
{
    const QString schema = request.json().value(u"schemaId"_s).toString();
    if (schema == u"voice_dictation"_s) {
        return result(QJsonObject{{u"transcription"_s, QJsonObject{{u"text"_s, m_dictation.transcript}}},
                                  {u"messageText"_s, m_dictation.transcript},
                                  {u"polish"_s, QJsonObject{{u"polishedText"_s, m_dictation.polished}}}});
    }
    if (schema == u"voice_transcribe"_s)
        return result(QJsonObject{{u"text"_s, m_dictation.transcript}});
    if (schema == u"message_generation"_s)
        return result(QJsonObject{{u"polishedText"_s, m_dictation.polished}});
    return Reply::error(404, u"not_found"_s, schema);
}

bool DictationRun::startSoundServer()
{
    const auto speech = SpokenAudio::speech(m_dictation.spoken, 0.2, 0.6);
    if (!speech)
        return fail(u"flite could not speak the sentence"_s);
    m_speech = *speech;
    QString error;
    if (!m_sound.start(&error))
        return fail(u"no private sound server: "_s + error);
    // Posing as a desk microphone: the device the application records from by default.
    if (!m_sound.loadPipeSource(sourceName, u"device.form_factor=microphone device.bus=usb"_s)
        || !m_sound.pactl({u"set-default-source"_s, sourceName}))
        return fail(u"the pipe source could not be loaded"_s);
    m_feed = std::make_unique<PipeFeed>(m_sound.fifoPath(sourceName), m_microphonePiece);
    if (!m_feed->start())
        return fail(u"the pipe source's fifo could not be opened"_s);
    return true;
}

bool DictationRun::seedSession()
{
    // Stored as a finished browser sign-in leaves it: the token pair with their expiries, the
    // user's id and record.
    KeychainStorage keychain = DesktopSecretStore::open();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_sessionSeeded = true;
    keychain.setBackendAccessToken(std::optional<QString>(m_secrets.accessToken), now.addSecs(3600));
    keychain.setBackendRefreshToken(std::optional<QString>(m_secrets.refreshToken), now.addDays(30));
    keychain.setUserId(userId);
    const UserAccount user{userId, u"dictation-tester@example.org"_s, u"Dana"_s, std::nullopt,
                           QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch() - 86400, Qt::UTC)};
    keychain.write(user.toJsonText(), QString::fromLatin1(KeychainItem::appleUserJson));
    if (!SettledKeychain::waitUntilSettled(keychain) || keychain.isMemoryOnly())
        return fail(u"the secret store did not take the session"_s);
    if (!keychain.hasValidBackendAccessToken(60))
        return fail(u"the secret store did not keep the session"_s);
    return true;
}


bool DictationRun::launch()
{
    // The window the user works in is in front before the application starts, as it is when the
    // application starts with the session.
    if (!bringWindowToFront())
        return false;
    QProcessEnvironment env = m_home.environment();
    env.insert(u"NOLVAR_BACKEND_URL"_s, m_backend.baseUrl().toString());
    env.insert(u"NOLVAR_WEB_AUTH_URL"_s, m_backend.baseUrl().toString());
    env.insert(u"NOLVAR_APP_SECRET"_s, m_secrets.appSecret);
    env.insert(u"PULSE_SERVER"_s, m_sound.address());
    if (m_accessibleViews)
        env.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    for (const QString &name : m_extraEnvironment.keys())
        env.insert(name, m_extraEnvironment.value(name));
    if (!m_appDisplay.isEmpty())
        env.insert(u"DISPLAY"_s, m_appDisplay);
    m_app.setProgram(m_program.isEmpty() ? BuildTree::path(NOLVAR_EXECUTABLE) : m_program);
    m_app.setArguments(m_arguments);
    m_app.setProcessEnvironment(env);
    m_app.setProcessChannelMode(QProcess::MergedChannels);
    // What an earlier launch printed and journalled says nothing of this one.
    if (m_app.isOpen())
        m_app.readAllStandardOutput();
    m_output.clear();
    m_journalMark = journal().events().size();
    m_app.start();
    if (!m_app.waitForStarted(5000))
        return fail(u"nolvar did not start: "_s + m_app.errorString());
    if (!QTest::qWaitFor([this] { return output().contains("[Nolvar] started") || m_app.state() == QProcess::NotRunning; },
                         launchTimeoutMs)
        || m_app.state() == QProcess::NotRunning)
        return fail(m_app.state() == QProcess::NotRunning
                        ? u"nolvar ended during its launch (%1, code %2)"_s
                              .arg(m_app.exitStatus() == QProcess::CrashExit ? u"crashed"_s : u"exited"_s)
                              .arg(m_app.exitCode())
                        : u"nolvar did not come up"_s);
    if (!waitForJournal(u"Hotkey registered"_s, stepTimeoutMs))
        return false;
    if (!journal().firstWithMessage(u"Hotkey registered"_s).value(u"payload"_s).toObject().value(u"has_global_monitor"_s).toBool())
        return fail(u"the hotkey is not watched while other applications are in front"_s);
    return true;
}

bool DictationRun::bringWindowToFront()
{
    if (!m_appDisplay.isEmpty())
        return true;
    if (m_targetWindow != 0) {
        // As the user does it: through the window manager.
        QProcess::execute(u"xdotool"_s, {u"windowactivate"_s, QString::number(m_targetWindow)});
    } else {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        m_field->setFocus();
        if (!QTest::qWaitForWindowActive(m_window.get(), stepTimeoutMs))
            return fail(u"the test window did not become active"_s);
    }
    // The application learns what is in front from the window manager's _NET_ACTIVE_WINDOW, which
    // follows the focus a moment later; a user never presses the hotkey within that moment.
    const QByteArray window = QByteArray::number(m_targetWindow != 0 ? m_targetWindow : quint64(m_window->winId()));
    const bool announced = QTest::qWaitFor(
        [&] {
            QProcess active;
            active.start(u"xdotool"_s, {u"getactivewindow"_s});
            return active.waitForFinished(2000) && active.readAllStandardOutput().trimmed() == window;
        },
        stepTimeoutMs);
    return announced || fail(u"the window manager did not announce the test window as active"_s);
}

bool DictationRun::playHotkey(bool down)
{
    // xdotool plays the keys through the XTest extension, as a keyboard would type them. The
    // default dictation hotkey is Ctrl+Space; Space goes up first, else an auto-repeated Space
    // that comes between the two releases types a blank into the field.
    const QStringList keys = down ? QStringList{u"keydown"_s, u"ctrl+space"_s} : QStringList{u"keyup"_s, u"space"_s};
    const auto xdotool = [this](const QStringList &arguments) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!m_appDisplay.isEmpty())
            environment.insert(u"DISPLAY"_s, m_appDisplay);
        tool.setProcessEnvironment(environment);
        tool.start(u"xdotool"_s, arguments);
        return tool.waitForFinished(stepTimeoutMs) && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    };
    int code = xdotool(keys);
    if (!down && code == 0)
        code = xdotool({u"keyup"_s, u"ctrl"_s});
    m_hotkeyDown = down && code == 0;
    return code == 0 || fail(u"xdotool failed"_s);
}

bool DictationRun::waitForJournal(const QString &prefix, int timeoutMs)
{
    const AppJournal log = journal();
    QString refused;
    const bool seen = QTest::qWaitFor(
        [&] {
            const QList<QJsonObject> events = log.events();
            for (qsizetype index = m_journalMark; index < events.size(); ++index) {
                const QString message = events.at(index).value(u"msg"_s).toString();
                if (message.startsWith(prefix))
                    return true;
                if (refused.isEmpty() && std::any_of(refusals.cbegin(), refusals.cend(),
                                                     [&](const QString &r) { return message.startsWith(r); }))
                    refused = message;
            }
            return !refused.isEmpty();
        },
        timeoutMs);
    if (seen && refused.isEmpty())
        return true;
    return fail(refused.isEmpty() ? u"no \"%1\" in the journal"_s.arg(prefix) : u"refused: "_s + refused);
}

bool DictationRun::fail(const QString &why)
{
    // The test's message is cut short: the whole story goes to the test's output instead.
    m_failure = why;
    qWarning().noquote() << "--- nolvar journal ---\n" << journal().messages() << "\n--- nolvar output ---\n"
                         << QString::fromUtf8(output());
    return false;
}

bool DictationRun::setDictation(Dictation dictation)
{
    const auto speech = SpokenAudio::speech(dictation.spoken, 0.2, 0.6);
    if (!speech)
        return fail(u"flite could not speak the sentence"_s);
    m_speech = *speech;
    m_dictation = std::move(dictation);
    return true;
}

bool DictationRun::dictate()
{
    const qsizetype before = uploads().size();
    if (!holdWhileSpeaking() || !playHotkey(false))
        return false;
    if (!QTest::qWaitFor([&] { return uploads().size() > before; }, stepTimeoutMs))
        return fail(u"the recording never reached the backend"_s);
    return true;
}

bool DictationRun::holdWhileSpeaking()
{
    m_journalMark = journal().events().size();
    // A user's fingers are off the keys before the next hotkey. The paste's Ctrl+V lets go after
    // its dwell, and it shares the test's XTest keyboard: a hotkey pressed in that moment would
    // have its Ctrl let go by the paste, and the dictation end as it began.
    if (!QTest::qWaitFor([] { return HeldKeys::now().isEmpty(); }, stepTimeoutMs))
        return fail(u"keys are still held before the hotkey: %1"_s.arg(HeldKeys::names(HeldKeys::now())));
    if (!bringWindowToFront() || !playHotkey(true))
        return false;
    if (!waitForJournal(u"Dictation recorder started"_s, stepTimeoutMs))
        return false;
    m_feed->play(m_speech);
    // The hold lasts as long as the sentence plays, its trailing silence included.
    if (!QTest::qWaitFor([this] { return m_feed->queuedBytes() == 0; },
                         int(m_speech.size() * 1000 / PipeFeed::bytesPerSecond) + stepTimeoutMs))
        return fail(u"the sound server did not take the sentence"_s);
    return true;
}

bool DictationRun::waitForField(const QString &text)
{
    if (QTest::qWaitFor([&] { return m_field->text() == text; }, stepTimeoutMs))
        return true;
    return fail(u"the field holds \"%1\""_s.arg(m_field->text()));
}

bool DictationRun::waitForHistory(const QString &text)
{
    const QByteArray wanted = text.toUtf8();
    const QString store = m_home.historyStorePath();
    const bool written = QTest::qWaitFor(
        [&] {
            // The database and its write-ahead log: a fresh record may still sit in the latter.
            for (const QString &path : {store, store + u"-wal"_s}) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains(wanted))
                    return true;
            }
            return false;
        },
        stepTimeoutMs);
    return written || fail(u"the history store never got the dictation"_s);
}

bool DictationRun::openWindowFromASecondLaunch()
{
    QProcess second;
    second.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
    second.setProcessEnvironment(environment());
    second.start();
    if (!second.waitForStarted(5000) || !second.waitForFinished(stepTimeoutMs))
        return fail(u"the second launch did not hand over"_s);
    return true;
}

bool DictationRun::clickButton(const QString &name)
{
    QString why;
    AccessibleButtons::Press outcome = AccessibleButtons::Press::noSingleButton;
    const bool pressed = QTest::qWaitFor(
        [&] {
            outcome = AccessibleButtons::click(processId(), name, &why);
            return outcome != AccessibleButtons::Press::noSingleButton && outcome != AccessibleButtons::Press::gone;
        },
        stepTimeoutMs);
    if (pressed && outcome == AccessibleButtons::Press::done)
        return true;
    return fail(name + u": "_s + why + u'\n' + journal().messages());
}

bool DictationRun::waitForStop(int timeoutMs)
{
    // The event loop keeps running meanwhile: the application may still ask this process's window
    // for its clipboard or its accessible state while it shuts down.
    if (!QTest::qWaitFor([this] { return m_app.state() == QProcess::NotRunning; }, timeoutMs))
        return fail(u"nolvar did not stop when asked to"_s);
    m_output = output();
    return true;
}

bool DictationRun::waitForExit(int timeoutMs)
{
    if (!waitForStop(timeoutMs))
        return false;
    if (m_app.exitStatus() != QProcess::NormalExit || m_app.exitCode() != 0)
        return fail(u"nolvar stopped with code %1"_s.arg(m_app.exitCode()));
    return true;
}

void DictationRun::askToQuit(int signalNumber)
{
    // An application that already ended has no process id: 0 would stop this process's group.
    if (const qint64 pid = m_app.processId(); pid > 0)
        ::kill(pid_t(pid), signalNumber);
}

bool DictationRun::quit()
{
    askToQuit();
    return waitForExit();
}
