// The voice-command router end to end on the scripted desktop: which utterances run a command,
// what a command leaves behind (keys, one log line, one history row), repeats, the classifiers
// against the loopback backend and the device model, and the capability of the application in front.
#include "RouterWorld.h"
#include "Apps/Capabilities/FoundationModelsSafety.h"
#include "Platform/Keys/KeyTable.h"
#include "VoiceCommands/VoiceCommandFailure.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

using Source = VoiceCommandRouter::ActivationSource;
using RouteKind = VoiceCommandRouter::RouteResult::Kind;
using Posted = ScriptedKeyPoster::Posted;

// Lets a list of key presses serve as a test column, which addColumn and QFETCH pass through the
// meta type system.
Q_DECLARE_METATYPE(QList<Posted>)

namespace
{
// Builds a desktop entry the way the application lookup needs it. The file path is what the
// launcher records, so a test can tell from "/apps/<id>.desktop" which entry was started.
DesktopEntry application(const QString &id, const QString &name)
{
    DesktopEntry made;
    made.id = id;
    made.filePath = u"/apps/"_s + id + u".desktop"_s;
    made.name = name;
    made.names = {name};
    made.isApplication = true;
    return made;
}

// Builds a classifier's answer in the backend's shape. The argument is JSON null unless given, as
// for commands that take no target.
QJsonObject intent(const QJsonValue &commandID, double confidence, const QJsonValue &argument = QJsonValue::Null)
{
    return {{u"commandID"_s, commandID}, {u"argument"_s, argument}, {u"confidence"_s, confidence},
            {u"reason"_s, u"scripted"_s}};
}

// The key press of the built-in "Close tab". It carries KeyFlag::command, whereas a user command
// written as "ctrl+..." is posted with KeyFlag::control.
const Posted ctrlW{13, KeyFlag::command, 0};
}

// Each test function builds a RouterWorld of its own, so the time of the last command, the log and
// the history start empty. dispatch() hands back a probe that holds either the route result or the
// error. notConsumed means the words were not taken as a command, consumedWithText that a command
// ran and left a summary, and plain consumed that a repeat was swallowed.
class TestVoiceCommandRouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty summary marks words that must not be taken as a command; the keys column is then
    // empty too.
    void commandsNeedTheNameOrAWakeSession_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QList<Posted>>("keys");

        QTest::newRow("key, no name") << Source::keyboard << u"close tab"_s << QString() << QList<Posted>{};
        QTest::newRow("key, named") << Source::keyboard << u"Nolvar, close tab."_s << u"Close tab"_s
                                    << QList<Posted>{ctrlW};
        // In a wake word session the name has already been heard, so the bare command is enough.
        // The keyboard and always-on sources need the name within the transcript itself.
        QTest::newRow("wake session, no name") << Source::wakeWord << u"close tab"_s << u"Close tab"_s
                                               << QList<Posted>{ctrlW};
        QTest::newRow("always on, no name") << Source::alwaysOn << u"close tab"_s << QString() << QList<Posted>{};
        QTest::newRow("always on, named") << Source::alwaysOn << u"Hey Nolvar, new tab"_s << u"New tab"_s
                                          << QList<Posted>{{17, KeyFlag::command, 0}};
        // A near miss of the name counts as the name. The rows that follow show filler words
        // before the phrase and extra words after it being ignored.
        QTest::newRow("misheard name") << Source::keyboard << u"nolvor close tab"_s << u"Close tab"_s
                                       << QList<Posted>{ctrlW};
        QTest::newRow("softeners") << Source::keyboard << u"Nolvar, ну давай close tab"_s << u"Close tab"_s
                                   << QList<Posted>{ctrlW};
        QTest::newRow("words after the phrase") << Source::keyboard << u"Nolvar close tab please now"_s
                                                << u"Close tab"_s << QList<Posted>{ctrlW};
        QTest::newRow("next tab") << Source::keyboard << u"Nolvar, next tab"_s << u"Next tab"_s
                                  << QList<Posted>{{VirtualKey::pageDown, KeyFlag::command, 0}};
        QTest::newRow("name only") << Source::keyboard << u"Nolvar"_s << QString() << QList<Posted>{};
        QTest::newRow("blank") << Source::wakeWord << u"  \n"_s << QString() << QList<Posted>{};
    }
    void commandsNeedTheNameOrAWakeSession()
    {
        QFETCH(Source, source);
        QFETCH(QString, transcript);
        QFETCH(QString, summary);
        QFETCH(QList<Posted>, keys);
        RouterWorld world;
        // The checks for zero classifications prove something only if the loopback backend is
        // there to be asked.
        QVERIFY(world.backendStarted);

        const auto probe = world.dispatch(transcript, source, u"org.mozilla.firefox"_s);
        // The probe's value is read below, so the dispatch must have ended, and without an error.
        QVERIFY(probe->finished());
        QVERIFY(!probe->failed());
        QCOMPARE(world.keysWithoutDwell(), keys);
        const auto history = world.history();
        if (summary.isEmpty()) {
            QCOMPARE(probe->value()->kind, RouteKind::notConsumed);
            // Not addressed to the assistant: nothing is asked, logged or stored.
            QVERIFY(world.log.entries().isEmpty());
            QCOMPARE(world.classifications(), 0);
            QVERIFY(history.isEmpty());
            return;
        }
        QCOMPARE(probe->value()->kind, RouteKind::consumedWithText);
        QCOMPARE(probe->value()->text, summary);
        // A built-in phrase is matched locally, so running it costs no request to the backend.
        QCOMPARE(world.classifications(), 0);
        const auto dispatched = world.logged(u"Voice command dispatched"_s);
        QCOMPARE(dispatched.size(), 1);
        QCOMPARE(dispatched.first().kind, EventKind::paste);
        QCOMPARE(dispatched.first().host, u"org.mozilla.firefox"_s);
        // The log keeps the words as spoken, name included, with only the outer whitespace
        // removed; the summary is kept beside them.
        QCOMPARE(dispatched.first().payload.value(u"transcript"_s).toString(), transcript.trimmed());
        QCOMPARE(dispatched.first().payload.value(u"activation_source"_s).toString(),
                 VoiceCommandRouterService::logName(source));
        QCOMPARE(dispatched.first().payload.value(u"command_summary"_s).toString(), summary);
        QCOMPARE(history.size(), 1);
        const KeyboardDictation &record = *history.first();
        // The history row carries the assistant's own command identifier, although the log line
        // above names the application in front.
        QCOMPARE(record.hostApplicationID(), u"app.nolvar.Nolvar.command"_s);
        QCOMPARE(record.transcript(), transcript.trimmed());
        QCOMPARE(record.polishedText(), summary);
        QCOMPARE(record.tone(), u"command"_s);
        // The row counts no words and no audio time, even though its transcript has words, so a
        // command adds nothing to totals built from these fields.
        QCOMPARE(record.wordCount(), 0);
        QCOMPARE(record.audioDurationSeconds(), 0.0);
    }

    // The same command said again within 5 s is dropped, also when the first one failed; later it runs.
    void repeatsWithinFiveSecondsAreDropped_data()
    {
        QTest::addColumn<qint64>("gapMs");
        QTest::addColumn<bool>("firstFails");
        QTest::addColumn<RouteKind>("second");
        // A dropped repeat still counts as consumed, just without text, so it is not treated as
        // dictation.
        QTest::newRow("3 s later") << qint64(3000) << false << RouteKind::consumed;
        QTest::newRow("6 s later") << qint64(6000) << false << RouteKind::consumedWithText;
        QTest::newRow("3 s after a failure") << qint64(3000) << true << RouteKind::consumed;
        QTest::newRow("6 s after a failure") << qint64(6000) << true << RouteKind::consumedWithText;
    }
    void repeatsWithinFiveSecondsAreDropped()
    {
        QFETCH(qint64, gapMs);
        QFETCH(bool, firstFails);
        QFETCH(RouteKind, second);
        RouterWorld world;
        // Taking the permission away is what makes the first command fail in the rows that ask for
        // it.
        world.accessibility = !firstFails;

        const auto first = world.dispatch(u"Nolvar, close tab"_s);
        QCOMPARE(first->failed(), firstFails);
        if (firstFails) {
            // The failure reaches the caller as an exception whose text is the message for the
            // user, so its exact wording is part of what is checked.
            const auto failure = first->errorAs<VoiceCommandFailure>();
            QVERIFY(failure);
            QCOMPARE(QString::fromUtf8(failure->what()),
                     u"Accessibility permission is required to run keyboard commands."_s);
            // A failed command is neither logged as dispatched nor stored.
            QVERIFY(world.logged(u"Voice command dispatched"_s).isEmpty());
            QVERIFY(world.history().isEmpty());
        }
        // The permission is given back before the repeat. In the failure rows only the 5 s rule
        // can then stop the second command.
        world.accessibility = true;
        world.clock.advance(gapMs);
        // Other capitals, no comma and a trailing "please" still make the same command, so the
        // repeat is recognised by what it means and not by its exact text.
        const auto again = world.dispatch(u"nolvar close tab please"_s);
        QVERIFY(!again->failed());
        QCOMPARE(again->value()->kind, second);
        // Adds up the runs: success then 6 s gives 2, success then 3 s gives 1, failure then 6 s
        // gives 1, failure then 3 s gives 0. Keys and history rows must both match, since a run
        // leaves one of each.
        const int ran = (firstFails ? 0 : 1) + (second == RouteKind::consumedWithText ? 1 : 0);
        QCOMPARE(world.keys.posted().size(), ran);
        QCOMPARE(world.history().size(), ran);
    }

    void applicationTargets_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("launched");
        // The Russian words for "open" and for "me" are skipped and the rest is looked up among
        // the installed names. The summary shows the name in lower case because it comes from the
        // normalised speech, not from the desktop entry.
        QTest::newRow("open") << u"Nolvar, открой мне Text Editor"_s << u"Open app: text editor"_s
                              << QStringList{u"/apps/org.gnome.TextEditor.desktop"_s};
        QTest::newRow("launch word shared with shortcuts") << u"Nolvar, запусти text editor"_s
                                                           << u"Open app: text editor"_s
                                                           << QStringList{u"/apps/org.gnome.TextEditor.desktop"_s};
        // An application called "Chat with Anna" is installed in this test, so the row shows that
        // the wording itself keeps the phrase from being taken as an application name.
        QTest::newRow("a chat, not an application") << u"Nolvar open chat with anna"_s << QString() << QStringList{};
        QTest::newRow("not installed") << u"Nolvar, open Photoshop"_s << QString() << QStringList{};
    }
    void applicationTargets()
    {
        QFETCH(QString, transcript);
        QFETCH(QString, summary);
        QFETCH(QStringList, launched);
        RouterWorld world;
        world.entries = {application(u"org.gnome.TextEditor"_s, u"Text Editor"_s),
                         application(u"org.example.ChatWithAnna"_s, u"Chat with Anna"_s)};

        const auto probe = world.dispatch(transcript);
        QVERIFY(!probe->failed());
        // An empty summary stands for notConsumed, and the launched list then has to be empty as
        // well.
        QCOMPARE(probe->value()->kind, summary.isEmpty() ? RouteKind::notConsumed : RouteKind::consumedWithText);
        QCOMPARE(probe->value()->text, summary);
        QCOMPARE(world.launcher.launched, launched);
        if (summary.isEmpty()) {
            // Left to the classifier, which found nothing: the miss is logged once.
            QCOMPARE(world.classifications(), 1);
            const auto missed = world.logged(u"Voice command no match after invocation gate"_s);
            QCOMPARE(missed.size(), 1);
            QCOMPARE(missed.first().payload.value(u"installed_app_count"_s).toInt(), 2);
            // Without user commands the candidates are the 35 built-ins. The 2 installed
            // applications are counted apart from them.
            QCOMPARE(missed.first().payload.value(u"candidate_count"_s).toInt(), 35);
        }
    }

    // There are no shortcuts here: a command that says it wants one is answered, never typed.
    void aMissingShortcutIsAnswered_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("answer");
        QTest::newRow("run shortcut") << u"Nolvar, run shortcut Backup"_s << u"Couldn’t find shortcut backup."_s;
        QTest::newRow("run automation") << u"Nolvar run automation nightly sync"_s
                                        << u"Couldn’t find shortcut nightly sync."_s;
    }
    // A named shortcut that is missing ends in a failure and not in notConsumed. As notConsumed
    // the sentence would be open to being treated as dictated text.
    void aMissingShortcutIsAnswered()
    {
        QFETCH(QString, transcript);
        QFETCH(QString, answer);
        RouterWorld world;

        const auto probe = world.dispatch(transcript);
        QVERIFY(probe->failed());
        const auto failure = probe->errorAs<VoiceCommandFailure>();
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(failure->what()), answer);
        // The failure is final: no classifier gets a chance to reinterpret the words.
        QCOMPARE(world.classifications(), 0);
        QVERIFY(world.keys.posted().isEmpty());
        QVERIFY(world.history().isEmpty());
    }

    // The limit is 22 words after the name; the name itself is not counted. The rows sit on both
    // sides of it.
    void longBodiesReachNoClassifier_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("asked");
        QTest::newRow("22 words") << 22 << 1;
        QTest::newRow("23 words") << 23 << 0;
    }
    void longBodiesReachNoClassifier()
    {
        QFETCH(int, words);
        QFETCH(int, asked);
        RouterWorld world;
        // The device model is switched on so that one test covers both classifiers. Left off, its
        // count would be 0 in both rows.
        world.settings.set(FoundationModelsSafety::isEnabled, true);
        // The model names no command, so a body within the limit travels on to the backend and
        // both counts become 1.
        world.model.setAnswer(u"{\"commandID\":null,\"confidence\":0}"_s);

        const auto probe = world.dispatch(u"Nolvar, "_s + QStringList(words, u"lorem"_s).join(u' '));
        QCOMPARE(probe->value()->kind, RouteKind::notConsumed);
        QCOMPARE(world.classifications(), asked);
        QCOMPARE(world.model.exchanges().size(), asked);
    }

    // The backend's choice runs only when it is confident and names something that exists.
    void classifiedIntents_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("rejected");
        QTest::addColumn<QString>("loggedArgument");

        const QString editor = u"Text Editor"_s;
        QTest::newRow("confident") << intent(u"open_app"_s, 0.8, editor) << u"Open app: Text Editor"_s << QString()
                                   << QString();
        // The threshold is inclusive: 0.65 runs and 0.64 is turned down.
        QTest::newRow("exactly enough") << intent(u"open_app"_s, 0.65, editor) << u"Open app: Text Editor"_s
                                        << QString() << QString();
        QTest::newRow("not confident") << intent(u"open_app"_s, 0.64, editor) << QString() << u"low_confidence"_s
                                       << editor;
        QTest::newRow("no command") << intent(QJsonValue::Null, 0.9) << QString() << u"missing_command_id"_s
                                    << QString();
        // An argument of blanks counts as no argument, so the rejection is about the missing
        // target and not about an application that was not found.
        QTest::newRow("no target") << intent(u"open_app"_s, 0.9, u"  "_s) << QString()
                                   << u"missing_open_app_argument"_s << QString();
        // The leading article is dropped before the lookup, which is why the log shows "Photoshop"
        // and not "the Photoshop".
        QTest::newRow("target not installed") << intent(u"open_app"_s, 0.9, u"the Photoshop"_s) << QString()
                                              << u"open_app_target_not_installed"_s << u"Photoshop"_s;
        QTest::newRow("unknown id") << intent(u"teleport"_s, 0.9) << QString() << u"unknown_command_id"_s << QString();
        // A disabled command is rejected exactly like an id that does not exist, even when the
        // backend names it correctly.
        QTest::newRow("disabled user command") << intent(u"disabled"_s, 0.9) << QString() << u"unknown_command_id"_s
                                               << QString();
        QTest::newRow("user command, lower case") << intent(u"enabled"_s, 0.9) << u"Sign off"_s << QString()
                                                  << QString();
        // An argument on a command that takes none is ignored and does not lead to a rejection.
        QTest::newRow("key command, stray argument") << intent(u"close_tab"_s, 0.9, u"now"_s) << u"Close tab"_s
                                                     << QString() << QString();
    }
    void classifiedIntents()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, summary);
        QFETCH(QString, rejected);
        QFETCH(QString, loggedArgument);
        RouterWorld world;
        world.entries = {application(u"org.gnome.TextEditor"_s, u"Text Editor"_s)};
        // addCommand() returns something that tests false when the command was stored, so the
        // negation checks for success.
        QVERIFY(!world.store.addCommand(u"Sign off"_s, u"sign me off"_s, u"ctrl+shift+q"_s));
        QVERIFY(!world.store.addCommand(u"Old"_s, u"old one"_s, u"ctrl+o"_s));
        // The store lists the newest command first, so first() is "Old" and index 1 below is "Sign
        // off". A change of that order would swap the two ids.
        world.store.setEnabled(false, world.store.customCommands().first());
        const QString disabledID = world.store.customCommands().at(0).id.toString(QUuid::WithoutBraces);
        // Lower case on purpose: the router offers the id in upper case and still has to recognise
        // this spelling in the answer.
        const QString enabledID = world.store.customCommands().at(1).id.toString(QUuid::WithoutBraces).toLower();
        // The ids exist only once the commands have been added, so the data rows cannot contain
        // them and the answer is completed here.
        if (answer.value(u"commandID"_s) == u"disabled"_s)
            answer.insert(u"commandID"_s, disabledID);
        if (answer.value(u"commandID"_s) == u"enabled"_s)
            answer.insert(u"commandID"_s, enabledID);
        world.answerIntent(answer);

        // No built-in phrase: the backend decides.
        const auto probe = world.dispatch(u"Nolvar, bring up my editor"_s);
        QVERIFY(!probe->failed());
        QCOMPARE(world.classifications(), 1);
        // Looks into the request itself. The backend receives the full transcript, the part after
        // the name as a hint, and the installed applications by their ids.
        const QJsonObject sent = world.ai.backend.requests().first().json().value(u"input"_s).toObject();
        QCOMPARE(sent.value(u"transcript"_s).toString(), u"Nolvar, bring up my editor"_s);
        QCOMPARE(sent.value(u"postTriggerHint"_s).toString(), u"bring up my editor"_s);
        QCOMPARE(sent.value(u"installedApps"_s).toArray().first().toObject().value(u"bundleID"_s).toString(),
                 u"org.gnome.TextEditor"_s);
        // Built-ins first, then the enabled user command only, in upper case.
        const QJsonArray candidates = sent.value(u"candidates"_s).toArray();
        // 35 built-ins and "Sign off" make 36. With the disabled "Old" included it would be 37.
        QCOMPARE(candidates.size(), 36);
        QCOMPARE(candidates.last().toObject().value(u"id"_s).toString(), enabledID.toUpper());

        const auto rejections = world.logged(u"Voice command intent rejected: "_s);
        if (!summary.isEmpty()) {
            QCOMPARE(probe->value()->kind, RouteKind::consumedWithText);
            QCOMPARE(probe->value()->text, summary);
            QVERIFY(rejections.isEmpty());
            // A classified command leaves the same traces as a spoken built-in: one log line and
            // one history row.
            QCOMPARE(world.logged(u"Voice command dispatched"_s).size(), 1);
            QCOMPARE(world.history().size(), 1);
            return;
        }
        QCOMPARE(probe->value()->kind, RouteKind::notConsumed);
        // A rejected answer must have no effect, neither a started application nor a key press.
        QVERIFY(world.launcher.launched.isEmpty() && world.keys.posted().isEmpty());
        QCOMPARE(rejections.size(), 1);
        QCOMPARE(rejections.first().payload.value(u"reject_reason"_s).toString(), rejected);
        // Rows without an expected argument skip this check, so an empty column says nothing about
        // what was logged.
        if (!loggedArgument.isEmpty())
            QCOMPARE(rejections.first().payload.value(u"argument"_s).toString(), loggedArgument);
        QVERIFY(world.history().isEmpty());
    }

    void classifiedIntentOfAWakeWordAlone()
    {
        RouterWorld world;
        // Hands the router an intent that is already resolved, past its own phrase matching and
        // classifiers. The source is a wake session and the confidence is high, so only the lack
        // of words after the name can cause the rejection.
        const auto probe = world.drive(world.router.dispatchResolvedIntent(
            VoiceCommandIntentResult{u"close_tab"_s, std::nullopt, 0.95, std::nullopt}, u"Nolvar."_s, QString(),
            Source::wakeWord));
        QCOMPARE(probe->value()->kind, RouteKind::notConsumed);
        QCOMPARE(world.logged(u"Voice command intent rejected: missing_invocation_body"_s).size(), 1);
        QVERIFY(world.keys.posted().isEmpty());
    }

    void deviceModelAnswersInsideText_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("handled");
        // The JSON object is cut out of the text around it, so a chatty answer still works.
        // Without braces there is nothing to read, even if the text is a valid id.
        QTest::newRow("sentence around the object")
            << u"Here you go: {\"commandID\":\"close_tab\",\"confidence\":0.9} Hope it helps."_s << true;
        QTest::newRow("no braces") << u"close_tab"_s << false;
        // User commands do not run on the device model's word; such an answer leaves the request
        // open for the backend.
        QTest::newRow("user commands are not the model's") << u"{\"commandID\":\"Sign off\",\"confidence\":0.9}"_s
                                                           << false;
        // A missing confidence is not taken as certainty, so the command does not run.
        QTest::newRow("no confidence") << u"{\"commandID\":\"close_tab\"}"_s << false;
    }
    void deviceModelAnswersInsideText()
    {
        QFETCH(QString, answer);
        QFETCH(bool, handled);
        RouterWorld world;
        world.settings.set(FoundationModelsSafety::isEnabled, true);
        world.model.setAnswer(answer);

        const auto first = world.dispatch(u"Nolvar, shut this tab"_s);
        QCOMPARE(first->value()->kind, handled ? RouteKind::consumedWithText : RouteKind::notConsumed);
        QCOMPARE(world.keysWithoutDwell(), handled ? QList<Posted>{ctrlW} : QList<Posted>{});
        // Only what the model left open goes to the backend.
        QCOMPARE(world.classifications(), handled ? 0 : 1);
        // Moves past the 5 s window. Otherwise the second request would be dropped as a repeat in
        // the row where the first one ran, and the model would be asked only once.
        world.clock.advance(6000);
        world.dispatch(u"Nolvar, shut this tab"_s);
        QCOMPARE(world.model.exchanges().size(), 2);
        // Two questions but one session: the router keeps the session and uses it again.
        QCOMPARE(world.model.sessionsCreated(), 1);
        // The prompt starts with the words after the name, so the model does not see the name as
        // part of the command.
        QVERIFY(world.model.exchanges().first().prompt.startsWith(u"command_body=\"shut this tab\""_s));
    }

    void deviceModelStaysOffUnlessAllowed()
    {
        RouterWorld world;
        // The model has a good answer ready, yet the setting is left at its default. The request
        // must go to the backend, which has no match, and the command does not run.
        world.model.setAnswer(u"{\"commandID\":\"close_tab\",\"confidence\":0.9}"_s);
        const auto probe = world.dispatch(u"Nolvar, shut this tab"_s);
        QCOMPARE(probe->value()->kind, RouteKind::notConsumed);
        QVERIFY(world.model.exchanges().isEmpty());
        QCOMPARE(world.classifications(), 1);
    }

    // What nothing else took goes to the application in front; its switch shows as an arrow.
    void capabilityOfTheApplicationInFront()
    {
        RouterWorld world;
        const QString front = CapabilityFixture::editor;
        // No built-in or user command fits and the backend has no match either, so the capability
        // of the front application gets the words last.
        const auto probe = world.dispatch(u"Nolvar, switch to chat Marketing plan"_s, Source::keyboard, front);
        QVERIFY(!probe->failed());
        QCOMPARE(probe->value()->kind, RouteKind::consumedWithText);
        QCOMPARE(probe->value()->text, u"\u2192 marketing plan"_s);
        QCOMPARE(world.capabilities.editorValue(), u"Hello marketing plan"_s);
        // Unlike a command, a capability leaves no dispatch line and no history row.
        QVERIFY(world.logged(u"Voice command dispatched"_s).isEmpty());
        QVERIFY(world.history().isEmpty());
        // The router stamped it: said again at once, it is dropped before anything is asked.
        const auto again = world.dispatch(u"Nolvar, switch to chat Marketing plan"_s, Source::keyboard, front);
        QCOMPARE(again->value()->kind, RouteKind::consumed);
        // The count is still the one from the first request, where the backend was asked before
        // the capability. The repeat added none.
        QCOMPARE(world.classifications(), 1);

        // Without an application in front the capability step is skipped.
        RouterWorld elsewhere;
        const auto missed = elsewhere.dispatch(u"Nolvar, switch to chat Marketing plan"_s);
        QCOMPARE(missed->value()->kind, RouteKind::notConsumed);
        QCOMPARE(elsewhere.logged(u"Voice command no match after invocation gate"_s).size(), 1);
    }

    void userCommandsAfterBuiltIns()
    {
        RouterWorld world;
        // The store accepts a phrase that a built-in already uses. The built-in winning is
        // therefore up to the router's order of matching.
        QVERIFY(!world.store.addCommand(u"Shadow"_s, u"close tab"_s, u"ctrl+q"_s));
        QVERIFY(!world.store.addCommand(u"Open thing"_s, u"open"_s, u"ctrl+o"_s));
        // A built-in phrase always wins.
        const auto builtIn = world.dispatch(u"Nolvar, close tab"_s);
        QCOMPARE(builtIn->value()->text, u"Close tab"_s);
        // "open" alone is no built-in (it needs a target), so the user's command runs.
        const auto user = world.dispatch(u"Nolvar, open"_s);
        QCOMPARE(user->value()->text, u"Open thing"_s);
        // Only these two presses: the Ctrl+Q of the shadowed command is never sent. The Ctrl+O of
        // the user's command carries the control flag.
        QCOMPARE(world.keysWithoutDwell(), (QList<Posted>{ctrlW, {31, KeyFlag::control, 0}}));
        // User phrases are matched locally as well, so neither command needed the backend.
        QCOMPARE(world.classifications(), 0);
    }

    // The hint is trimmed and cut to 500 characters. A blank one is sent as no value at all, not
    // as an empty string.
    void intentInputForTheCombinedRequest_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<std::optional<QString>>("sent");
        QTest::newRow("blank") << u"   "_s << std::optional<QString>();
        QTest::newRow("long") << QString(600, u'x') << std::optional(QString(500, u'x'));
        QTest::newRow("trimmed") << u" open mail "_s << std::optional(u"open mail"_s);
    }
    void intentInputForTheCombinedRequest()
    {
        QFETCH(QString, hint);
        QFETCH(std::optional<QString>, sent);
        RouterWorld world;
        // 90 extra names go over the limit, so the list has to be cut.
        for (int i = 0; i < 90; ++i)
            world.wakeWords.append(u"name %1"_s.arg(i));
        const VoiceDictationCommandIntentInput input = world.router.intentInput(Source::alwaysOn, hint);
        QCOMPARE(input.activationSource, u"always_on"_s);
        QCOMPARE(input.postTriggerHint, sent);
        // At most 80 names are sent, and the assistant's own name comes first, so the cut falls on
        // the added ones.
        QCOMPARE(input.invocationNames.size(), 80);
        QCOMPARE(input.invocationNames.first(), u"Nolvar"_s);
        // Without user commands in the store the candidates are the 35 built-ins alone.
        QCOMPARE(input.candidates.size(), 35);
        QCOMPARE(input.candidates.first().kind, u"built_in"_s);
    }
};

QTEST_GUILESS_MAIN(TestVoiceCommandRouter)
#include "tst_voice_command_router.moc"
