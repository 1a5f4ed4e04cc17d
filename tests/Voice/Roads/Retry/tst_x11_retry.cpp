/*
 * Runs retries through the real delivery road into a separate target program's window on an X
 * display, with a loopback backend answering the polish. initTestCase builds the chain once, from
 * the workspace and the paste service up to the retry service, and the test shares it. Each retry
 * starts from a row holding JSON, is waited for in run, and is then checked twice: by the lines
 * the target program prints and by the paste events in the log. The clipboard lease of one paste
 * must have ended before the next retry starts.
 */
#include "Apps/Services/VoiceProfileLoader.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PasteboardLease.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Roads/Retry/RetryError.h"
#include "Voice/Roads/Retry/RetryService.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"
#include "Voice/Roads/Text/RegexReplacementApplier.h"
#include "Voice/Roads/Text/SnippetMatcher.h"
#include "support/AIServiceHarness.h"
#include "support/BuildTree.h"
#include "support/RecordingDictationDelivery.h"
#include "support/ScriptedDeliverySession.h"
#include "support/ScriptedPolishResolution.h"
#include "support/TaskProbe.h"
#include "support/TemporaryStore.h"
#include "support/DeliveryTarget.h"
#include "support/X11DeliveryStack.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// Retries of pastes into real windows on the run's display, the polish at the loopback backend.
class TestX11Retry : public QObject, X11DeliveryStack
{
    Q_OBJECT

    TemporaryStore m_store;
    ScriptedDeliverySession m_session;
    AIServiceHarness m_ai;
    ScriptedPolishResolution m_polish;
    // These are pointers because they can be built only after the display is open. They are
    // declared in the order they depend on each other and destroyed in reverse, so the retry
    // service goes first, while the objects it was given still exist.
    std::unique_ptr<HostActivation> m_activation;
    std::unique_ptr<PostActionResolver> m_postActions;
    std::unique_ptr<TextDeliveryRoad> m_road;
    std::unique_ptr<SnippetMatcher> m_snippets;
    std::unique_ptr<DictionaryPolishBuilder> m_dictionary;
    std::unique_ptr<RegexReplacementApplier> m_regex;
    std::unique_ptr<DictationTextPreprocessor> m_preprocessor;
    std::unique_ptr<VoiceProfileLoader> m_profile;
    std::unique_ptr<RecordingDictationDelivery> m_delivery;
    std::unique_ptr<RetryService> m_retry;

    // The build passes in the program's name, and BuildTree turns it into a path.
    static QString targetProgram() { return BuildTree::path(NOLVAR_DELIVERY_TARGET_APP); }


    // A stored row as the event log keeps it: the retry values in their local field.
    static DebugEvent row(const QVariantMap &payload, const QString &host)
    {
        // The event is labelled as a failed paste even when the payload asks for a polish, so it
        // is retry_action inside the JSON that selects the retry.
        const QString json = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson());
        return DebugEvent(QUuid::createUuid(), QDateTime::currentDateTimeUtc(), u"paste"_s, u"failed"_s, {}, host, json);
    }

    // Returns the retry's error, or nothing on success. Waiting runs the event loop, which the
    // retry needs to make progress.
    std::optional<RetryError> run(const DebugEvent &event)
    {
        // The task works on the caller's event, often a temporary. That temporary lives until run
        // returns, and run returns only once the task has finished.
        auto probe = TaskProbe<void>::start(m_retry->retry(event));
        // A retry still running after 20 seconds ends the whole program, since going on would
        // leave a task working on an event that is gone.
        if (!QTest::qWaitFor([&] { return probe->finished(); }, 20000))
            qFatal("retry did not finish");
        return probe->errorAs<RetryError>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here skips every test of the class, so a machine without a display reports no
        // failure.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(m_store.isOpen());
        QVERIFY(openDisplay(History::kept));
        QVERIFY(m_ai.startService());
        // Tokens are in place before the first request, so the polish goes out as a signed-in
        // user.
        m_ai.tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        // The answer is built from the request's own text, so the polished result shows which
        // words were sent: " again" comes back as " again — polished".
        m_ai.backend.setHandler("POST", u"/v2/ai"_s, [](const LoopbackBackend::Request &request) {
            const QString input = request.json().value(u"input"_s).toObject().value(u"inputText"_s).toString();
            return LoopbackBackend::Reply::json(
                200, QJsonObject{{u"result"_s, QJsonObject{{u"polishedText"_s, input + u" — polished"_s}}}});
        });
        m_settings->set(DeliverySettings::keyDwellMs, qint64(120));
        ModelContainer &container = m_store.container();
        // Each object takes references to earlier ones, so these lines cannot be reordered freely.
        m_activation = std::make_unique<HostActivation>(*m_workspace, Clock::system());
        m_postActions = std::make_unique<PostActionResolver>(*m_settings, PerAppPostActionSource::unconfigured());
        m_road = std::make_unique<TextDeliveryRoad>(*m_activation, *m_paste, *m_postActions, Clock::system());
        m_snippets = std::make_unique<SnippetMatcher>(container, SnippetVariableSources{}, Clock::system());
        m_dictionary = std::make_unique<DictionaryPolishBuilder>(container);
        m_regex = std::make_unique<RegexReplacementApplier>(container, Clock::system());
        m_preprocessor = std::make_unique<DictationTextPreprocessor>(*m_snippets, *m_dictionary, *m_regex, m_eventLog);
        m_profile = std::make_unique<VoiceProfileLoader>(container, *m_settings, Clock::system());
        m_delivery = std::make_unique<RecordingDictationDelivery>();
        m_retry = std::make_unique<RetryService>(
            RetryService::Peers{*m_ai.service, *m_road,
                                [this](QString host) { return m_polish.resolve(std::move(host), std::nullopt); },
                                *m_preprocessor, *m_profile, *m_delivery, m_session, [] { return nullptr; }},
            m_eventLog, m_faults);
    }
    // Clears only the log; the store, the services and the backend handler stay as initTestCase
    // left them.
    void init() { m_eventLog.clear(); }

    // The text of a failed paste, and a polish that never came, reach the window; a password
    // field refuses and says so.
    void retriedTextReachesTheWindowAndAPasswordFieldSaysWhy()
    {
        Target target(u"nolvar-retry-one"_s, targetProgram());
        const QString host = openTarget(target);
        QCOMPARE(host, u"nolvar-retry-one"_s);

        // The dash is not ASCII, so this also shows that such characters survive the paste.
        QVERIFY(!run(row({{u"retry_action"_s, u"paste"_s}, {u"text"_s, u"Lost — and found"_s}}, host)));
        QVERIFY2(target.waitForLine(u"plain:Lost — and found"_s), qPrintable(target.lines.join(u" | "_s)));
        QVERIFY(m_eventLog.entries(EventKind::paste).first().message.startsWith(u"retry.paste → ok ("_s));

        // The clipboard can still be on lease after a paste has reported success. The next retry
        // waits for the lease to end, so the two do not overlap.
        QTRY_VERIFY_WITH_TIMEOUT(!m_paste->lease().isActive(), 5000);
        // The leading space joins the text to what the field already holds, which is why the
        // target then reports both pieces as one line.
        QVERIFY(!run(row({{u"retry_action"_s, u"polish"_s}, {u"transcript"_s, u" again"_s}}, host)));
        QVERIFY2(target.waitForLine(u"plain:Lost — and found again — polished"_s),
                 qPrintable(target.lines.join(u" | "_s)));

        QTRY_VERIFY_WITH_TIMEOUT(!m_paste->lease().isActive(), 5000);
        target.send("focus password");
        // The target is another process and moves its focus in its own time, so the retry has to
        // wait until the secure field is visible through accessibility.
        QTRY_VERIFY(m_accessibility->focusedElement(target.pid()).isSecureTextField());
        // Removes the events of the two successful pastes, so that the first paste event read
        // below is the refusal.
        m_eventLog.clear();
        const auto refused = run(row({{u"retry_action"_s, u"paste"_s}, {u"text"_s, u"hunter2"_s}}, host));
        QVERIFY(refused);
        QVERIFY(refused->errorDescription().startsWith(u"Nolvar doesn’t paste into password"_s));
        // Waits 300 ms for a line that must not come, which gives a stray paste time to show up.
        QVERIFY(!target.waitForLine(u"password:hunter2"_s, 300));
        QCOMPARE(m_eventLog.entries(EventKind::paste).first().payload.value(u"failure_reason"_s).toString(),
                 u"secure_field_refused"_s);
    }
};

// Creates an application object suited to the Qt modules linked in, unlike the guiless main used
// by the tests that run on doubles.
QTEST_MAIN(TestX11Retry)
#include "tst_x11_retry.moc"
