// An answer pasted into a real window on the run's display: the island's rewrites change the
// window's field in place through the accessibility bus and synthetic keys, the polish comes from
// the loopback backend, and emptying the field ends the answer.
#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "DynamicIsland/Actions/EmptyFieldWatch.h"
#include "DynamicIsland/Actions/IslandAnswerActions.h"
#include "DynamicIsland/IslandStore.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/LastPasteReplacer.h"
#include "Voice/Routing/AlwaysListenModeResolver.h"
#include "support/DeliveryTarget.h"
#include "support/ManualClock.h"
#include "support/PipelineFixture.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedHotkeyCapture.h"
#include "support/ScriptedIslandContinuousCapture.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedRawInput.h"
#include "support/X11DeliveryStack.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11IslandAnswer : public QObject, X11DeliveryStack
{
    Q_OBJECT

    PipelineFixture m_backend;
    ManualClock m_clock;
    AppState m_appState;
    ScriptedListeningModes m_modes;
    ScriptedAmbientListener m_ambient;
    std::unique_ptr<ScriptedHotkeyCapture> m_hotkey;
    ScriptedIslandContinuousCapture m_continuous;
    ScriptedRawInput m_rawKeys;
    std::unique_ptr<FocusedAppService> m_focused;
    std::unique_ptr<PerAppSettingsService> m_perApp;
    std::unique_ptr<AlwaysListenModeResolver> m_listenModes;
    std::unique_ptr<IslandStore> m_store;
    std::unique_ptr<HostActivation> m_activation;
    std::unique_ptr<LastPasteReplacer> m_replacer;
    std::unique_ptr<EmptyFieldWatch> m_watch;
    std::unique_ptr<IslandAnswerActions> m_answers;
    int m_streams = 0;

    static QString targetProgram() { return QString::fromUtf8(NOLVAR_DELIVERY_TARGET_APP); }

    bool rewritesEnd() { return QTest::qWaitFor([&] { return m_answers->rewrites().isIdle(); }, 15000); }
    QString shown() const { return m_appState.dictationPhase().polished(); }
    // A replacement touches the field only while its caret stands right after the text pasted last;
    // on a busy display the field can report its new text a moment after the paste arrived.
    bool fieldReadsUpToCaret(const QString &host, const QString &text)
    {
        return QTest::qWaitFor([&] {
            const FocusedElementSnapshot field = m_paste->focusedElementSnapshot(host);
            return LastPasteReplacer::caretFollowsText(field.value, field.caretOffset, text);
        }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(openDisplay(History::kept));
        QVERIFY(m_backend.start());
        m_backend.ai.backend.setHandler("POST", u"/v2/ai/stream"_s, [this](const LoopbackBackend::Request &request) {
            ++m_streams;
            const QJsonObject input = request.json().value(u"input"_s).toObject();
            return PipelineFixture::streamOf({PipelineFixture::doneEvent(
                input.value(u"tone"_s).toString() + u": "_s + input.value(u"inputText"_s).toString())});
        });
        m_hotkey = std::make_unique<ScriptedHotkeyCapture>(m_clock, m_folder.path());
        m_focused = std::make_unique<FocusedAppService>(*m_workspace, u"app.nolvar.Nolvar"_s, m_eventLog, m_faults);
        m_perApp = std::make_unique<PerAppSettingsService>(*m_settings, m_eventLog);
        m_listenModes = std::make_unique<AlwaysListenModeResolver>(*m_settings, *m_perApp);
        m_appState.setDictationReadiness(DictationReadiness::ready());
        m_store = std::make_unique<IslandStore>(
            IslandStore::Inputs{m_appState, m_modes, m_ambient, *m_hotkey, *m_focused, m_continuous, *m_perApp,
                                *m_listenModes, [] { return true; }, [] { return false; }, [] { return false; },
                                [] { return SpeechGateSource::appleSoundAnalysis; }, [] { return u"Ctrl+Space"_s; },
                                [] { return QStringList(); }, [] { }},
            m_clock, m_eventLog);
        m_activation = std::make_unique<HostActivation>(*m_workspace, Clock::system());
        const PasteService::Gates gates{[] { return true; }, [] { return true; }};
        m_replacer = std::make_unique<LastPasteReplacer>(*m_paste, *m_activation, *m_keys, *m_workspace, gates,
                                                         Clock::system(), m_eventLog);
        m_watch = std::make_unique<EmptyFieldWatch>(
            EmptyFieldWatch::Peers{*m_store, m_appState, *m_focused, *m_workspace, *m_accessibility, m_rawKeys, {}},
            m_clock, m_eventLog);
        m_watch->followIsland();
        m_answers = std::make_unique<IslandAnswerActions>(
            IslandAnswerActions::Peers{*m_store, m_appState, *m_focused, *m_perApp, *m_backend.ai.service,
                                       *m_backend.preprocessor, *m_watch, [] { return u"{}"_s; }, {},
                                       [this](QString previous, QString next, QString host) {
                                           return m_replacer->replacePreviouslyPasted(std::move(previous),
                                                                                      std::move(next), std::move(host));
                                       },
                                       {}, {}},
            m_clock, m_eventLog);
    }

    void answerRewritesTheFieldItWasPastedInto()
    {
        Target target(u"nolvar-island-answer"_s, targetProgram());
        const QString host = openTarget(target);
        QVERIFY(!host.isEmpty());
        QVERIFY(QCoro::waitFor(m_paste->pasteIntoFocusedField(u"Hello world."_s, host,
                                                               NolvarClipboardService::Source::dictation))
                    .shouldTreatAsDelivered());
        QVERIFY(target.waitForLine(u"plain:Hello world."_s));
        QVERIFY(QTest::qWaitFor([&] { return m_focused->snapshot() == host; }, 5000));
        m_appState.setLastDetectedLanguage(u"en"_s);
        m_appState.setLastPolishToneKey(u"casual"_s);
        m_appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        m_appState.setDictationPhase(DictationPhase::result(u"hello world"_s, u"Hello world."_s));
        QTRY_VERIFY(m_store->state().is(IslandState::Kind::answer));

        // A tone chip streams a new version into the field.
        QVERIFY(fieldReadsUpToCaret(host, u"Hello world."_s));
        m_answers->retoneCurrentAnswer(u"formal"_s, PolishStyleSource::Tone, false);
        QVERIFY(rewritesEnd());
        QVERIFY2(target.waitForLine(u"plain:formal: hello world"_s), qPrintable(target.lines.join(u" | "_s)));
        QCOMPARE(shown(), u"formal: hello world"_s);

        // A version already obtained comes back without a request.
        QVERIFY(fieldReadsUpToCaret(host, u"formal: hello world"_s));
        target.lines.clear();
        m_answers->retoneCurrentAnswer(u"casual"_s, PolishStyleSource::Tone, false);
        QVERIFY(rewritesEnd());
        QVERIFY2(target.waitForLine(u"plain:Hello world."_s), qPrintable(target.lines.join(u" | "_s)));
        QCOMPARE(m_streams, 1);

        // Revert, then back through the history.
        QVERIFY(fieldReadsUpToCaret(host, u"Hello world."_s));
        target.lines.clear();
        m_answers->revertCurrentAnswerToRaw();
        QVERIFY(rewritesEnd());
        QVERIFY2(target.waitForLine(u"plain:hello world"_s), qPrintable(target.lines.join(u" | "_s)));
        const std::optional<PolishStep> back = m_store->goBackInPolishHistory();
        QVERIFY(back);
        QVERIFY(fieldReadsUpToCaret(host, u"hello world"_s));
        target.lines.clear();
        m_answers->applyHistoryStep(*back);
        QVERIFY(rewritesEnd());
        QVERIFY2(target.waitForLine(u"plain:Hello world."_s), qPrintable(target.lines.join(u" | "_s)));
        QCOMPARE(shown(), u"Hello world."_s);

        // The focus moved to another field: the replacement is refused and the answer stays.
        target.send("focus password");
        QTRY_VERIFY(m_accessibility->focusedElement(target.pid()).isSecureTextField());
        m_answers->retoneCurrentAnswer(u"friendly"_s, PolishStyleSource::Tone, false);
        QVERIFY(rewritesEnd());
        QCOMPARE(m_appState.dictationPhase(), DictationPhase::result(u"hello world"_s, u"Hello world."_s));
        QVERIFY(!target.lines.contains(u"plain:friendly: hello world"_s));
        QVERIFY(!target.lines.contains(u"password:friendly: hello world"_s));

        // The field is emptied (the message was sent): two polls later the answer ends.
        target.send("focus plain");
        target.send("clear");
        QVERIFY(target.waitForLine(u"plain:"_s));
        // Past the refusal's flash, back to the answer.
        m_clock.advance(IslandStore::notRecognizedMs);
        QTRY_VERIFY(m_store->state().is(IslandState::Kind::answer));
        m_watch->tick();
        m_watch->tick();
        QVERIFY(m_appState.dictationPhase().is(DictationPhase::Kind::idle));
    }
};

QTEST_MAIN(TestX11IslandAnswer)
#include "tst_x11_island_answer.moc"
