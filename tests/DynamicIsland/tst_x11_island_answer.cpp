// An answer pasted into a real window on the run's display: the island's rewrites change the
// window's field in place through the accessibility bus and synthetic keys (in a Qt window and in a
// GTK entry, whatever the user did in the field since), the polish comes from the loopback backend, the polish editor and the language menu re-work it, and emptying the field
// or pressing Return there ends the answer.
#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "DynamicIsland/Actions/EmptyFieldWatch.h"
#include "DynamicIsland/Actions/IslandActions.h"
#include "DynamicIsland/Actions/IslandAnswerActions.h"
#include "DynamicIsland/IslandStore.h"
#include "DynamicIsland/Panel/IslandLanguagePopup.h"
#include "Platform/Accessibility/AtspiFocusedTextEditor.h"
#include "Platform/RawInput/X11RawInputObserver.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/LastPasteReplacer.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "support/BuildTree.h"
#include "support/DeliveryRoadStack.h"
#include "support/DeliveryTarget.h"
#include "support/ManualClock.h"
#include "support/PipelineFixture.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedContinuousCoordinator.h"
#include "support/ScriptedHotkeyCapture.h"
#include "support/ScriptedIslandContinuousCapture.h"
#include "support/ScriptedListeningModes.h"
#include "support/X11DeliveryStack.h"
#include "support/Xdotool.h"

#include <QCoro/QCoroTask>
#include <QCursor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;

namespace
{
// The island's language menu once it is on screen: a window of its own that holds the keyboard.
QQuickWindow *shownMenu()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->type() == Qt::Popup)
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}
}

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
    ScriptedContinuousCoordinator m_continuousDictation;
    std::unique_ptr<X11RawInputObserver> m_rawKeys;
    std::unique_ptr<FocusedAppService> m_focused;
    std::unique_ptr<PerAppSettingsService> m_perApp;
    std::unique_ptr<AlwaysListenModeResolver> m_listenModes;
    std::unique_ptr<IslandStore> m_store;
    std::unique_ptr<HostActivation> m_activation;
    std::unique_ptr<DeliveryRoadStack> m_delivery;
    AtspiFocusedTextEditor m_editor;
    std::unique_ptr<LastPasteReplacer> m_replacer;
    std::unique_ptr<EmptyFieldWatch> m_watch;
    std::unique_ptr<IslandAnswerActions> m_answers;
    std::unique_ptr<IslandActions> m_actions;
    int m_streams = 0;
    QStringList m_streamLanguages;

    static QString targetProgram() { return BuildTree::path(NOLVAR_DELIVERY_TARGET_APP); }
    static QString gtkEntryProgram() { return BuildTree::path(NOLVAR_GTK_ENTRY_TARGET); }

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

    // Pastes `polished` into the target's plain field, after `before` when given, and shows it as the
    // island's answer; the target's id, empty when any step did not get there.
    QString showAnswerIn(Target &target, const QString &transcript, const QString &polished,
                         const QString &before = {})
    {
        const QString host = openTarget(target);
        if (host.isEmpty())
            return {};
        if (!before.isEmpty())
            target.send("set " + before.toUtf8());
        if (!QCoro::waitFor(m_paste->pasteIntoFocusedField(polished, host, NolvarClipboardService::Source::dictation))
                 .shouldTreatAsDelivered()) {
            qWarning("the paste before the answer was not delivered");
            return {};
        }
        if (!target.waitForLine(u"plain:"_s + before + polished, 10000)
            || !QTest::qWaitFor([&] { return m_focused->snapshot() == host; }, 10000)) {
            qWarning("the pasted text or the application in front did not show");
            return {};
        }
        m_appState.setLastDetectedLanguage(u"en"_s);
        m_appState.setLastPolishToneKey(u"casual"_s);
        m_appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        m_appState.setDictationPhase(DictationPhase::result(transcript, polished));
        if (!QTest::qWaitFor([&] { return m_store->state().is(IslandState::Kind::answer); }, 5000)
            || !fieldReadsUpToCaret(host, polished))
            return {};
        return host;
    }
    // The field's value as the accessibility bus reads it, once it reads as `check` wants.
    std::optional<QString> fieldValueOnceIt(const Target &target, const std::function<bool(const QString &)> &check)
    {
        std::optional<QString> value;
        // Either way the value read last is the answer: the caller compares it.
        [[maybe_unused]] const bool matched = QTest::qWaitFor([&] {
            value = m_accessibility->focusedElement(target.pid()).value;
            return value && check(*value);
        }, 5000);
        return value;
    }

    // The plain field's changes the target reported.
    static QStringList fieldChanges(const Target &target)
    {
        QStringList changes = target.lines;
        changes.removeIf([](const QString &line) { return !line.startsWith(u"plain:"_s); });
        return changes;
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
            m_streamLanguages.append(input.value(u"requestedLanguageHint"_s).toString());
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
                                [] { return SpeechGateSource::soundClassifier; }, [] { return u"Ctrl+Space"_s; },
                                [] { return QStringList(); }, [] {}},
            m_clock, m_eventLog);
        m_activation = std::make_unique<HostActivation>(*m_workspace, Clock::system());
        m_delivery = std::make_unique<DeliveryRoadStack>(*m_workspace, *m_paste, *m_settings, Clock::system());
        const PasteService::Gates gates{[] { return true; }, [] { return true; }};
        m_replacer = std::make_unique<LastPasteReplacer>(
            LastPasteReplacer::Peers{*m_paste, *m_activation, *m_accessibility, m_editor}, gates, Clock::system(),
            m_eventLog);
        m_rawKeys = std::make_unique<X11RawInputObserver>(*m_connection);
        m_watch = std::make_unique<EmptyFieldWatch>(
            EmptyFieldWatch::Peers{*m_store, m_appState, *m_focused, *m_workspace, *m_accessibility, *m_rawKeys, {}},
            m_clock, m_eventLog);
        m_watch->followIsland();
        m_answers = std::make_unique<IslandAnswerActions>(
            IslandAnswerActions::Peers{
                *m_store,
                m_appState,
                *m_focused,
                *m_perApp,
                *m_backend.ai.service,
                *m_backend.preprocessor,
                *m_watch,
                [] { return u"{}"_s; },
                [](QString) -> QCoro::Task<EffectivePolishSettings> {
                    co_return EffectivePolishSettings{PolishIntensity::Clean, u"casual"_s};
                },
                [this](QString previous, QString next, QString host) {
                    return m_replacer->replacePreviouslyPasted(std::move(previous), std::move(next), std::move(host));
                },
                [this](TextDeliveryRequest request) { return m_delivery->road.deliver(std::move(request)); },
                {}},
            m_clock, m_eventLog);
        // The editor and the language menu are reached through the store's callbacks, as the
        // island's taps reach them; the menu is the real one, at the pointer.
        IslandActions::Effects effects;
        effects.spokenLanguages = [] { return QStringList{u"en"_s, u"de"_s}; };
        effects.pickLanguage = &IslandLanguagePopup::present;
        m_actions = std::make_unique<IslandActions>(
            IslandActions::Peers{*m_store, m_appState, *m_focused, *m_perApp, *m_listenModes, m_modes,
                                 m_continuousDictation, *m_history, *m_answers, *m_settings},
            std::move(effects), m_clock, m_eventLog);
        m_actions->wireStoreCallbacks();
    }

    void cleanup()
    {
        QVERIFY(rewritesEnd());
        m_appState.resetDictationPanel();
        m_backend.requestedSchemas.clear();
        m_backend.requestInputs.clear();
        m_streams = 0;
        m_streamLanguages.clear();
    }

    // What the empty-field watch reads of a GTK entry over the accessibility bus: its kind, its
    // name, its text and the field's own count of it, and the selection with its text.
    void readsAGtkEntryWhole()
    {
        Target entry(u"gtkentry"_s, gtkEntryProgram());
        QVERIFY(entry.waitForLine(u"ready"_s, 10000));
        entry.send("set Hello world");
        entry.send("select 6 11");
        FocusedElementSnapshot field;
        QVERIFY(QTest::qWaitFor([&] {
            field = m_accessibility->focusedElement(entry.pid());
            return field.selection && field.selection->second > 0;
        }, 10000));
        QCOMPARE(field.role, QString::fromLatin1(AccessibilityRole::textField));
        QCOMPARE(field.title, u"plain"_s);
        QCOMPARE(field.value, u"Hello world"_s);
        QCOMPARE(field.characterCount, std::optional<qint64>(11));
        QVERIFY((field.selection == std::pair<qint64, qint64>(6, 5)));
        QCOMPARE(field.selectedText, u"world"_s);
    }

    void answerRewritesTheFieldItWasPastedInto()
    {
        Target target(u"nolvar-island-answer"_s, targetProgram());
        const QString host = showAnswerIn(target, u"hello world"_s, u"Hello world."_s);
        QVERIFY(!host.isEmpty());

        // A tone chip streams a new version into the field.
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

    // Return sends the message in the window the answer went to: the answer ends. Shift+Return
    // only breaks a line there and keeps it.
    void returnInItsWindowEndsTheAnswer()
    {
        Target target(u"nolvar-island-return"_s, targetProgram());
        QVERIFY(!showAnswerIn(target, u"see you soon"_s, u"See you soon."_s).isEmpty());
        QVERIFY(m_rawKeys->isObserving());
        QSignalSpy keys(m_rawKeys.get(), &RawInputObserver::keyPressed);
        const auto returnArrived = [&](qsizetype count) {
            return QTest::qWaitFor([&] { return keys.count(QList<QVariant>{EmptyFieldWatch::keyReturn}) >= count; }, 5000);
        };

        xdotool({u"key"_s, u"shift+Return"_s});
        QVERIFY(returnArrived(1));
        QVERIFY(m_store->state().is(IslandState::Kind::answer));

        target.lines.clear();
        xdotool({u"key"_s, u"Return"_s});
        QVERIFY(returnArrived(2));
        QVERIFY(target.waitForLine(u"enter"_s));
        QTRY_VERIFY(m_appState.dictationPhase().is(DictationPhase::Kind::idle));
        QVERIFY(!m_watch->isRunning());
    }

    // Insert puts the answer once more into the window it stands in, through the delivery road:
    // exactly after what the field holds, with no key after it, and the island closes.
    void insertPutsTheAnswerIntoTheWindowInFront()
    {
        Target target(u"nolvar-island-insert"_s, targetProgram());
        QVERIFY(!showAnswerIn(target, u"see you"_s, u"See you."_s).isEmpty());
        target.lines.clear();
        m_eventLog.clear();

        m_store->onAnswerActionRequested({u"insert"_s, u"Insert"_s, true});
        QVERIFY2(target.waitForLine(u"plain:See you.See you."_s), qPrintable(target.lines.join(u" | "_s)));
        QTRY_VERIFY(m_eventLog.steps().contains(u"island_answer_insert_delivered"_s));
        for (const RecordingEventLog::Entry &entry : m_eventLog.entries()) {
            if (entry.payload.value(u"step"_s) == u"island_answer_insert_delivered"_s)
                QCOMPARE(entry.payload.value(u"delivered"_s), true);
        }
        QVERIFY(m_appState.dictationPhase().is(DictationPhase::Kind::idle));
        QTest::qWait(200);
        QVERIFY(!target.lines.contains(u"enter"_s));
    }

    // The editor's choice is saved for the window's application and polishes the transcript once
    // more, replacing the answer in the field once: the old text goes, the new one comes, and no
    // other version passes through the field.
    void editorSavesTheChoiceAndReplacesOnce()
    {
        Target target(u"nolvar-island-editor"_s, targetProgram());
        const QString host = showAnswerIn(target, u"meet at noon"_s, u"Meet at noon."_s);
        QVERIFY(!host.isEmpty());
        m_store->onAnswerActionRequested(AnswerAction{u"adjust"_s, u"Adjust"_s, false});
        QTRY_VERIFY(m_store->state().is(IslandState::Kind::editingPolish));
        QCOMPARE(m_store->state().draft().intensity, PolishIntensity::Clean);
        QCOMPARE(m_store->state().draft().hostBundleID, host);
        m_store->setEditingPolishIntensity(PolishIntensity::Tidy);
        m_store->advancePolishEditingStep();
        m_store->setEditingPolishToneKey(u"formal"_s);
        target.lines.clear();
        m_store->advancePolishEditingStep();

        QVERIFY(rewritesEnd());
        QVERIFY2(target.waitForLine(u"plain:Batch: meet at noon"_s), qPrintable(target.lines.join(u" | "_s)));
        const QStringList changes = fieldChanges(target);
        QCOMPARE(changes.count(u"plain:Batch: meet at noon"_s), 1);
        QCOMPARE(changes.last(), u"plain:Batch: meet at noon"_s);
        QVERIFY2(changes.size() == 1 || changes == (QStringList{u"plain:"_s, u"plain:Batch: meet at noon"_s}),
                 qPrintable(changes.join(u" | "_s)));
        QCOMPARE(m_backend.requestedSchemas, QStringList{u"message_generation"_s});
        QCOMPARE(m_backend.requestInputs.first().value(u"tone"_s).toString(), u"formal"_s);
        QCOMPARE(m_backend.requestInputs.first().value(u"polish_intensity"_s).toString(), u"tidy"_s);
        QCOMPARE(m_appState.dictationPhase(), DictationPhase::result(u"meet at noon"_s, u"Batch: meet at noon"_s));
        const PerAppSettings saved = m_perApp->settings(host);
        QCOMPARE(saved.polishIntensity, PolishIntensity::Tidy);
        QCOMPARE(saved.tonePresetOverride, u"formal"_s);
        QCOMPARE(m_store->lastAppliedChipToneKey(), u"formal"_s);
    }

    // The language menu opens at the pointer; a language picked with the keyboard polishes the
    // answer again in that language, and the Return that picks it is the menu's, not the window's.
    // Its last entry goes back to automatic detection.
    void languageMenuRepolishesInTheChosenLanguage()
    {
        Target target(u"nolvar-island-language"_s, targetProgram());
        const QString host = showAnswerIn(target, u"good morning"_s, u"Good morning."_s);
        QVERIFY(!host.isEmpty());
        xdotool({u"mousemove"_s, u"400"_s, u"300"_s});

        // Entries: heading, English, German, automatic; the keys pass the disabled heading.
        const auto pickWithKeys = [](QStringList keys) {
            QTimer::singleShot(0, qApp, [keys] {
                QQuickWindow *menu = nullptr;
                QVERIFY(QTest::qWaitFor([&menu] { return (menu = shownMenu()); }, 5000));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                QVERIFY(menu->geometry().contains(QCursor::pos()));
                xdotool(QStringList{u"key"_s} + keys);
            });
        };
        pickWithKeys({u"Down"_s, u"Down"_s, u"Return"_s});
        target.lines.clear();
        m_store->onAnswerLanguagePickerRequested();
        QCOMPARE(m_appState.currentLanguageOverride(), u"de"_s);
        QVERIFY(rewritesEnd());
        QVERIFY2(target.waitForLine(u"plain:casual: good morning"_s), qPrintable(target.lines.join(u" | "_s)));
        QCOMPARE(m_streamLanguages, QStringList{u"de"_s});
        QVERIFY(!target.lines.contains(u"enter"_s));
        QCOMPARE(m_appState.dictationPhase(), DictationPhase::result(u"good morning"_s, u"casual: good morning"_s));

        // Back to automatic: the variant is polished again, not taken from the cache.
        QVERIFY(fieldReadsUpToCaret(host, u"casual: good morning"_s));
        pickWithKeys({u"Up"_s, u"Return"_s});
        m_store->onAnswerLanguagePickerRequested();
        QCOMPARE(m_appState.currentLanguageOverride(), std::nullopt);
        QVERIFY(rewritesEnd());
        QTRY_COMPARE(m_streamLanguages, (QStringList{u"de"_s, QString()}));
        QCOMPARE(m_appState.dictationPhase(), DictationPhase::result(u"good morning"_s, u"casual: good morning"_s));
    }

    // Every answer action that replaces the pasted text, in a GTK entry, after what a user may
    // have done in the field since: the new text lands exactly where the old one is, or nothing
    // in the field changes and the island says so.
    void replacementsInAGtkEntryLandExactlyOrChangeNothing_data()
    {
        QTest::addColumn<QString>("rewrite");
        QTest::addColumn<QString>("userAction");
        const QStringList rewrites{u"retone"_s, u"cached retone"_s, u"raw"_s, u"undo"_s, u"redo"_s};
        const QStringList userActions{u"caret at the end"_s, u"caret moved into the middle"_s,
                                      u"text typed after the paste"_s, u"pasted text edited"_s,
                                      u"field emptied"_s};
        for (const QString &rewrite : rewrites) {
            for (const QString &userAction : userActions)
                QTest::addRow("%s, %s", qPrintable(rewrite), qPrintable(userAction)) << rewrite << userAction;
        }
    }
    void replacementsInAGtkEntryLandExactlyOrChangeNothing()
    {
        QFETCH(QString, rewrite);
        QFETCH(QString, userAction);
        const QString before = u"Note: "_s;
        const QString polished = u"Hello world."_s;
        const QString formal = u"formal: hello world"_s;
        Target target(u"nolvar-island-gtk"_s, gtkEntryProgram());
        const QString host = showAnswerIn(target, u"hello world"_s, polished, before);
        QVERIFY(!host.isEmpty());

        // Where the answer stands before the rewrite, and what the rewrite brings.
        QString shownBefore = polished;
        QString next;
        if (rewrite == u"retone"_s) {
            next = formal;
        } else if (rewrite == u"raw"_s) {
            next = u"hello world"_s;
        } else {
            m_answers->retoneCurrentAnswer(u"formal"_s, PolishStyleSource::Tone, false);
            QVERIFY(rewritesEnd());
            QVERIFY(fieldReadsUpToCaret(host, formal));
            shownBefore = formal;
            next = polished;
            if (rewrite == u"redo"_s) {
                const std::optional<PolishStep> back = m_store->goBackInPolishHistory();
                QVERIFY(back);
                m_answers->applyHistoryStep(*back);
                QVERIFY(rewritesEnd());
                QVERIFY(fieldReadsUpToCaret(host, polished));
                shownBefore = polished;
                next = formal;
            }
        }

        // What the user did in the field since, and what the field should read after the rewrite.
        QString expected = before + next;
        bool replaces = true;
        bool endsAnswer = false;
        std::function<bool(const QString &)> done;
        if (userAction == u"caret at the end"_s) {
            done = [&](const QString &value) { return value == before + shownBefore; };
        } else if (userAction == u"caret moved into the middle"_s) {
            xdotool({u"key"_s, u"Home"_s});
            QTRY_COMPARE(m_accessibility->focusedElement(target.pid()).caretOffset, qint64(0));
            done = [&](const QString &value) { return value == before + shownBefore; };
        } else if (userAction == u"text typed after the paste"_s) {
            xdotool({u"type"_s, u" Thanks"_s});
            expected = before + next + u" Thanks"_s;
            done = [&](const QString &value) { return value == before + shownBefore + u" Thanks"_s; };
        } else if (userAction == u"pasted text edited"_s) {
            xdotool({u"key"_s, u"BackSpace"_s});
            expected = before + shownBefore.chopped(1);
            replaces = false;
            done = [&](const QString &value) { return value == expected; };
        } else {
            target.send("clear");
            expected.clear();
            replaces = false;
            endsAnswer = true;
            done = [](const QString &value) { return value.isEmpty(); };
        }
        QVERIFY(fieldValueOnceIt(target, done));

        m_eventLog.clear();
        if (rewrite == u"retone"_s) {
            m_answers->retoneCurrentAnswer(u"formal"_s, PolishStyleSource::Tone, false);
        } else if (rewrite == u"cached retone"_s) {
            m_answers->retoneCurrentAnswer(u"casual"_s, PolishStyleSource::Tone, false);
        } else if (rewrite == u"raw"_s) {
            m_answers->revertCurrentAnswerToRaw();
        } else {
            const std::optional<PolishStep> step = rewrite == u"undo"_s ? m_store->goBackInPolishHistory()
                                                                       : m_store->goForwardInPolishHistory();
            QVERIFY(step);
            m_answers->applyHistoryStep(*step);
        }
        QVERIFY(rewritesEnd());

        const std::optional<QString> after =
            fieldValueOnceIt(target, [&](const QString &value) { return value == expected; });
        QVERIFY(after);
        QCOMPARE(*after, expected);
        if (endsAnswer) {
            QVERIFY(m_appState.dictationPhase().is(DictationPhase::Kind::idle));
        } else if (replaces) {
            QCOMPARE(shown(), next);
        } else {
            // The island keeps the version the field holds and shows the failure.
            QCOMPARE(shown(), shownBefore);
            QVERIFY(m_store->state().is(IslandState::Kind::notRecognized));
            m_clock.advance(IslandStore::notRecognizedMs);
        }
        const QList<RecordingEventLog::Entry> entries = m_eventLog.entries();
        const bool reportedReplaced = std::any_of(entries.cbegin(), entries.cend(), [](const auto &entry) {
            return entry.message.contains(u"replaced=true"_s);
        });
        QCOMPARE(reportedReplaced, replaces);
    }
    // Text beyond ASCII on both sides of the old text and in the new one: the fields count
    // characters, the toolkits' insertions count bytes (GTK) or UTF-16 units (Qt), and the new
    // text still lands exactly.
    void textBeyondAsciiLandsExactly_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("GTK entry") << gtkEntryProgram();
        QTest::newRow("Qt line edit") << targetProgram();
    }
    void textBeyondAsciiLandsExactly()
    {
        QFETCH(QString, program);
        Target target(u"nolvar-island-wide"_s, program);
        // No space at the end: the Qt window trims what it is told to set.
        const QString before = u"Grüße:"_s;
        const QString polished = u"Schöne Grüße \U0001F600."_s;
        QVERIFY(!showAnswerIn(target, u"schöne grüße \U0001F600"_s, polished, before).isEmpty());
        // A character beyond the basic plane put before it, and text typed after it: only the
        // accessible edit can replace the old text now.
        const QString front = u"\U0001F600 "_s + before;
        target.send("set " + (front + polished).toUtf8());
        const QString after = u" Thanks"_s;
        xdotool({u"type"_s, after});
        QVERIFY(fieldValueOnceIt(target, [&](const QString &value) { return value == front + polished + after; }));

        m_answers->retoneCurrentAnswer(u"formal"_s, PolishStyleSource::Tone, false);
        QVERIFY(rewritesEnd());
        const QString expected = front + u"formal: schöne grüße \U0001F600"_s + after;
        const std::optional<QString> value =
            fieldValueOnceIt(target, [&](const QString &read) { return read == expected; });
        QVERIFY(value);
        QCOMPARE(*value, expected);
        QCOMPARE(shown(), u"formal: schöne grüße \U0001F600"_s);
    }
};

QTEST_MAIN(TestX11IslandAnswer)
#include "tst_x11_island_answer.moc"
