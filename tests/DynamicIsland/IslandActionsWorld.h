// The island's store and its actions over the store's world, with the AI service at the loopback
// backend, a scripted accessibility reader and raw keys, and a scripted text field in the host
// application: a replacement lands only while the field still ends with the text it replaces, as
// a caret check would have it. The other services the actions reach are recorded.
#pragma once

#include "DynamicIsland/Actions/EmptyFieldWatch.h"
#include "DynamicIsland/Actions/IslandActions.h"
#include "DynamicIsland/Actions/IslandAnswerActions.h"
#include "Health/GlobalListenMode.h"
#include "IslandWorld.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "support/PipelineFixture.h"
#include "support/ScriptedContinuousCoordinator.h"
#include "support/ScriptedFocusedElementReader.h"
#include "support/ScriptedRawInput.h"

#include <QCoro/QCoroSignal>
#include <QTest>

#include <limits>

// Opens the held replacements.
class ReplacementGate final : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void opened();
};

// buildActions() has to return true before a test touches store, watch, answers or actions; until
// then those pointers are null. The members stand in the order they depend on each other: the
// clipboard takes the base's settings, clock, event log and faults, and the three objects under
// test come last, so they are destroyed before the doubles and flags their callbacks read.
struct IslandActionsWorld : IslandWorld {
    static constexpr char host[] = "org.gnome.TextEditor";
    // The same 100 that bringToFront() gives the applications it registers. setFieldValue() files
    // its snapshots under this pid, so the two numbers have to change together.
    static constexpr qint64 hostPid = 100;

    PipelineFixture backend;
    ScriptedContinuousCoordinator coordinator;
    NolvarClipboardService clipboard{settings, clock, eventLog, faults};
    ScriptedFocusedElementReader reader;
    ScriptedRawInput keys;
    // Infinity stands for no synthetic key so far, so a pressed Return counts as the user's own
    // until a test sets a small number of seconds.
    double secondsSinceSyntheticKey = std::numeric_limits<double>::infinity();

    // The host's text field.
    QString field;
    // While true, replaceInField() records its request and then waits for the gate before it looks
    // at the field, so a test can change the field in between. One opened() releases the
    // replacements waiting at that moment; a later one waits for the next signal.
    bool holdReplacements = false;
    ReplacementGate gate;
    QList<QPair<QString, QString>> replacements;

    // What the recorded services were asked, in order ("start:island.speak", "paste:text|host|source", …).
    QStringList calls;
    // Unset lets a mode switch pass; a text refuses it, whichever mode is asked for.
    std::optional<QString> preflightRefusal;
    std::optional<Permission> missingPermission;
    bool hostComesForward = true;
    bool pasteDelivers = true;
    QStringList languages{u"en"_s, u"de"_s};
    std::optional<IslandLanguageMenu::Pick> menuPick;
    // Whether the desktop has sound settings to open, and how often they were opened.
    bool soundSettingsInstalled = true;
    int soundSettingsOpened = 0;
    QList<IslandLanguageMenu::Entry> menuShown;
    // Stream requests as the backend received them.
    QList<QJsonObject> streamInputs;

    std::unique_ptr<EmptyFieldWatch> watch;
    std::unique_ptr<IslandAnswerActions> answers;
    std::unique_ptr<IslandActions> actions;

    // A static coroutine with the world as a parameter, because parameters live in the coroutine's
    // frame across the co_await while a lambda's captures live in the lambda object. The strings
    // come by value for the same reason.
    static QCoro::Task<bool> replaceInField(IslandActionsWorld *world, QString previous, QString next)
    {
        world->replacements.append({previous, next});
        if (world->holdReplacements)
            co_await qCoro(&world->gate, &ReplacementGate::opened);
        // Checked after the wait, so text typed meanwhile counts. With the field "Earlier text.
        // Hello.", previous "Hello." and next "Hi.", the field becomes "Earlier text. Hi."; had it
        // ended in "Hello. And", it would stay as it is and the result would be false.
        if (!world->field.endsWith(previous))
            co_return false;
        world->field.chop(previous.size());
        world->field += next;
        co_return true;
    }
    static QCoro::Task<bool> answer(bool value) { co_return value; }
    // The host comes forward (when there is one) or not, as scripted, and then takes the paste or not.
    QCoro::Task<TextDeliveryOutcome> deliver(TextDeliveryRequest request)
    {
        TextDeliveryOutcome outcome;
        // A request that names no host, or does not ask for activation, counts as already in front
        // and goes straight to the paste.
        outcome.hostInFront = true;
        if (!request.host.isEmpty() && request.activateHost) {
            calls.append(u"activate:"_s + request.host);
            outcome.hostInFront = hostComesForward;
        }
        // With the host behind, outcome.paste stays unset, which differs from a paste that was
        // tried and not posted. The paste is recorded whatever pasteDelivers says, and the
        // scripted field is left alone either way.
        if (outcome.hostInFront) {
            calls.append(u"paste:"_s + request.text + u"|"_s + request.host + u"|"_s
                         + NolvarClipboardService::sourceRawValue(request.source));
            PasteDeliveryResult result;
            result.posted = pasteDelivers;
            outcome.paste = result;
        }
        co_return outcome;
    }

    // The backend answers each streamed re-polish with its tone: "<tone>: <input>".
    bool buildActions()
    {
        if (!backend.start())
            return false;
        backend.ai.backend.setHandler("POST", u"/v2/ai/stream"_s, [this](const LoopbackBackend::Request &request) {
            const QJsonObject input = request.json().value(u"input"_s).toObject();
            // Recorded ahead of either kind of reply, so requests answered by a scripted stream
            // show up here too.
            streamInputs.append(input);
            // Replies queued by a test go out first, one per request. Once they run out, tone
            // "casual" and input "Hello" give a delta "casual: " and then the final text "casual:
            // Hello".
            if (!backend.streamReplies.isEmpty())
                return backend.streamReplies.takeFirst();
            return PipelineFixture::streamOf({PipelineFixture::deltaEvent(input.value(u"tone"_s).toString() + u": "_s),
                                              PipelineFixture::doneEvent(input.value(u"tone"_s).toString() + u": "_s
                                                                         + input.value(u"inputText"_s).toString())});
        });
        // The order from here on is forced: the watch needs the store, the answers need the watch,
        // and the actions need the answers.
        build();
        watch = std::make_unique<EmptyFieldWatch>(
            EmptyFieldWatch::Peers{*store, appState, focused, workspace, reader, keys,
                                   [this] { return secondsSinceSyntheticKey; }},
            clock, eventLog);
        watch->followIsland();
        answers = std::make_unique<IslandAnswerActions>(
            IslandAnswerActions::Peers{
                *store, appState, focused, perApp, *backend.ai.service, *backend.preprocessor, *watch,
                [] { return u"{}"_s; },
                [](QString) -> QCoro::Task<EffectivePolishSettings> {
                    co_return EffectivePolishSettings{PolishIntensity::Tidy, u"casual"_s};
                },
                [this](QString previous, QString next, QString) {
                    return replaceInField(this, std::move(previous), std::move(next));
                },
                [this](TextDeliveryRequest request) { return deliver(std::move(request)); },
                [this](QString text, QString target) { calls.append(u"copy:"_s + text + u"|"_s + target); }},
            clock, eventLog);
        IslandActions::Effects effects;
        effects.startDictation = [this](QString source) { calls.append(u"start:"_s + source); };
        effects.commitDictation = [this] { calls.append(u"commit"_s); };
        effects.cancelDictation = [this] { calls.append(u"cancel"_s); };
        effects.resendDrop = [this](QUrl audio, QString target) {
            calls.append(u"resend:"_s + audio.toLocalFile() + u"|"_s + target);
        };
        effects.restartClassifier = [this] { calls.append(u"restartClassifier"_s); };
        effects.resumeHandsFree = [this] { calls.append(u"resumeHandsFree"_s); };
        effects.preflightModeSwitch = [this](AlwaysListenMode) { return preflightRefusal; };
        effects.firstMissingPermission = [this](AlwaysListenMode) { return missingPermission; };
        effects.requestPermission = [this](Permission permission) { calls.append(u"permission:"_s + rawValue(permission)); };
        effects.restartService = [this](QString id) {
            calls.append(u"restartService:"_s + id);
            return answer(true);
        };
        effects.restartListening = [this] { calls.append(u"restartListening"_s); };
        effects.deliver = [this](TextDeliveryRequest request) { return deliver(std::move(request)); };
        // The record carries the source, unlike the answers' copy above:
        // "copy:Hello.|org.gnome.TextEditor|dictation" here, "copy:Hello.|org.gnome.TextEditor"
        // there. A test can tell by that which way a copy went.
        effects.copy = [this](QString text, QString target, NolvarClipboardService::Source source) {
            calls.append(u"copy:"_s + text + u"|"_s + target + u"|"_s + NolvarClipboardService::sourceRawValue(source));
        };
        effects.spokenLanguages = [this] { return languages; };
        effects.pickLanguage = [this](const QList<IslandLanguageMenu::Entry> &entries) {
            menuShown = entries;
            return menuPick;
        };
        effects.openSoundSettings = [this] {
            soundSettingsOpened += soundSettingsInstalled ? 1 : 0;
            return soundSettingsInstalled;
        };
        actions = std::make_unique<IslandActions>(
            IslandActions::Peers{*store, appState, focused, perApp, listenModes, modes, coordinator, clipboard,
                                 *answers, settings},
            std::move(effects), clock, eventLog);
        actions->wireStoreCallbacks();
        bringToFront(QString::fromLatin1(host), u"Text Editor"_s);
        return true;
    }

    // An answer pasted into the host's field and shown on the island.
    void showAnswer(const QString &transcript, const QString &polished, const QString &tone = u"casual"_s)
    {
        // The field ends with the polished text, so a first replacement of that text lands.
        // Language, tone and delivery status are set ahead of the phase, so whatever reacts to the
        // phase change finds them in place.
        field = u"Earlier text. "_s + polished;
        appState.setLastDetectedLanguage(u"en"_s);
        appState.setLastPolishToneKey(tone);
        appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        setPhase(DictationPhase::result(transcript, polished));
    }
    void setFieldValue(const std::optional<QString> &value)
    {
        // std::nullopt describes a field whose text cannot be read, an empty string one that is
        // known to be empty; the tests of the watch rely on that difference.
        FocusedElementSnapshot snapshot;
        snapshot.role = QString::fromLatin1(AccessibilityRole::textArea);
        snapshot.value = value;
        reader.setFocused(hostPid, snapshot);
    }

    // Waits for the rewrites to end (they run over the loopback network).
    [[nodiscard]] bool rewritesEnd()
    {
        // Waits in real time, up to ten seconds; the manual clock does not move meanwhile.
        return QTest::qWaitFor([&] { return answers->rewrites().isIdle(); }, 10000);
    }
    [[nodiscard]] QString shownText() const { return appState.dictationPhase().polished(); }
    [[nodiscard]] QStringList historyTexts() const
    {
        QStringList texts;
        for (const PolishStep &step : store->polishHistory())
            texts.append(step.text);
        return texts;
    }
    [[nodiscard]] QList<RecordingEventLog::Entry> withStep(const QString &step) const
    {
        // An entry without a step reads as an empty string, so an empty argument would collect
        // those entries as well.
        QList<RecordingEventLog::Entry> found;
        for (const RecordingEventLog::Entry &entry : eventLog.entries()) {
            if (entry.payload.value(u"step"_s).toString() == step)
                found.append(entry);
        }
        return found;
    }
};
