/*
 * Decides whether a spoken transcript is a command and, if so, runs it through the executor. A
 * transcript first passes the duplicate check and the invocation gate; then built-in phrases, the
 * user's own commands, the on-device model, the backend and the foreground application's
 * capabilities are tried in that order until one consumes it. Both classifiers only propose a
 * command: dispatchResolvedIntent() checks the proposal against the known commands before anything
 * runs. A command that fails while running leaves as a VoiceCommandFailure, so no later route is
 * tried. The time and text of the last dispatch are shared state, which lets a repeated transcript
 * be swallowed.
 */
#include "VoiceCommands/VoiceCommandRouterService.h"

#include "Apps/Capabilities/CapabilityDispatcher.h"
#include "Apps/Capabilities/FoundationModelsSafety.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/GraphemeText.h"
#include "Core/SettingsStore.h"
#include "Networking/AIService.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "VoiceCommands/CommandIntentPrompt.h"
#include "VoiceCommands/CommandTextMatching.h"
#include "VoiceCommands/VoiceCommandExecutor.h"
#include "VoiceCommands/VoiceCommandFailure.h"
#include "VoiceCommands/VoiceCommandStore.h"

#include <QJsonDocument>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
using RouteResult = VoiceCommandRouter::RouteResult;
using Result = VoiceCommandExecutor::Result;

constexpr qsizetype logTranscriptLimit = 500;
constexpr qsizetype logBodyLimit = 300;
// Just above two thirds, so two shared words out of three (0.667) do not count as the same
// utterance, while three out of four (0.75) do.
constexpr double sameUtteranceRatio = 0.67;

// The right arrow and a space, then what the capability typed into the application.
QString capabilitySummary(const CapabilityDispatcher::DispatchOutcome &outcome)
{
    return u"\u2192 "_s + outcome.query;
}

// The comparison is exact and case-sensitive, so an identifier that a classifier returns in
// another spelling is not found.
std::optional<BuiltInCommand> builtInNamed(const QString &id)
{
    for (BuiltInCommand &row : BuiltInCommand::all()) {
        if (row.id == id)
            return std::move(row);
    }
    return std::nullopt;
}

// These are log codes, not text for the user. The openURL code doubles as the final return, so
// every path yields a value.
QString missingArgumentReason(ArgumentAction action)
{
    switch (action) {
    case ArgumentAction::openApp:
        return u"missing_open_app_argument"_s;
    case ArgumentAction::runShortcut:
        return u"missing_shortcut_argument"_s;
    case ArgumentAction::webSearch:
        return u"missing_search_query"_s;
    case ArgumentAction::openURL:
        break;
    }
    return u"missing_url_argument"_s;
}

// Word order and repetitions are lost: "no no stop" becomes two words. The caller's counts are
// therefore counts of distinct words.
QSet<QString> wordSet(const QString &normalized)
{
    const QStringList words = normalized.split(u' ', Qt::SkipEmptyParts);
    return {words.cbegin(), words.cend()};
}
}

// The clock and the event log are held by reference and must outlive the router and any dispatch
// still running.
VoiceCommandRouterService::VoiceCommandRouterService(Dependencies dependencies, Clock &clock, EventLog &eventLog,
                                                     QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

VoiceCommandRouterService::~VoiceCommandRouterService() = default;

QString VoiceCommandRouterService::logName(ActivationSource source)
{
    switch (source) {
    case ActivationSource::wakeWord:
        return u"wakeWord"_s;
    case ActivationSource::alwaysOn:
        return u"alwaysOn"_s;
    case ActivationSource::keyboard:
        break;
    }
    return u"keyboard"_s;
}

// Compares normalized text: equal texts match at once, otherwise the share of common words
// decides. A missing previous transcript, or a text that normalizes to nothing, never matches.
bool VoiceCommandRouterService::isLikelySameUtterance(const QString &transcript, const std::optional<QString> &previous)
{
    if (!previous)
        return false;
    const QString now = VoiceCommandStore::normalize(transcript);
    const QString before = VoiceCommandStore::normalize(*previous);
    if (now.isEmpty() || before.isEmpty())
        return false;
    if (now == before)
        return true;
    const QSet<QString> nowWords = wordSet(now);
    const QSet<QString> beforeWords = wordSet(before);
    // Dividing by the smaller set lets a transcript that merely grew still match: three words that
    // all reappear among five give 3/3, not 3/5.
    const qsizetype smaller = std::min(nowWords.size(), beforeWords.size());
    // With a single distinct word, one shared word would already give a full ratio, so "stop"
    // would match every sentence containing it. One-word texts match only when they are equal.
    if (smaller < 2)
        return false;
    const qsizetype shared = QSet<QString>(nowWords).intersect(beforeWords).size();
    return double(shared) / double(smaller) >= sameUtteranceRatio;
}

// The window is measured on the monotonic clock, so changes to the wall clock do not stretch or
// shorten it. At exactly duplicateWindowMs the transcript is no longer a duplicate.
bool VoiceCommandRouterService::shouldSilentlyDedupe(const QString &trimmed) const
{
    if (!m_lastDispatchAt || m_clock.monotonicMs() - *m_lastDispatchAt >= duplicateWindowMs)
        return false;
    return isLikelySameUtterance(trimmed, m_lastDispatchTranscript);
}

// The time and the transcript are set together, as shouldSilentlyDedupe() reads them as a pair.
void VoiceCommandRouterService::stampDispatch(const QString &trimmed)
{
    m_lastDispatchAt = m_clock.monotonicMs();
    m_lastDispatchTranscript = trimmed;
}

// Picks the executor call by the type the action holds and turns a returned error into an
// exception, so the code after the await in runBuiltIn() runs only on success. The argument
// matters only in the last branch; a missing one becomes an empty string, which openWebSearch()
// and openWebsite() refuse.
QCoro::Task<> VoiceCommandRouterService::execute(BuiltInCommand command, std::optional<QString> argument)
{
    VoiceCommandExecutor &executor = m_deps.executor;
    const QString target = argument.value_or(QString());
    Result result;
    if (const auto *steps = std::get_if<QList<VoiceKeyStep>>(&command.action)) {
        result = co_await executor.execute(*steps);
    } else if (const auto *volume = std::get_if<VolumeAction>(&command.action)) {
        result = co_await executor.execute(*volume);
    } else if (const auto *window = std::get_if<WindowAction>(&command.action)) {
        result = co_await executor.execute(*window);
    } else if (const auto *system = std::get_if<SystemAction>(&command.action)) {
        result = co_await executor.execute(*system);
    } else {
        // The other action types are ruled out above, so argumentAction() must hold a value here;
        // a new action type needs its own branch before this one, or an empty optional is
        // dereferenced.
        switch (*command.argumentAction()) {
        case ArgumentAction::openApp:
            result = co_await executor.openOrActivateApplication(target);
            break;
        case ArgumentAction::runShortcut:
            result = co_await executor.runShortcut(target);
            break;
        case ArgumentAction::webSearch:
            result = executor.openWebSearch(target);
            break;
        case ArgumentAction::openURL:
            result = executor.openWebsite(target);
            break;
        }
    }
    if (result)
        throw VoiceCommandFailure(*result);
}

// The argument is appended as "summary: argument" only for commands that take one. A classifier
// may send an argument along with any command, and it must not show up for the others.
QString VoiceCommandRouterService::summary(const BuiltInCommand &command, const std::optional<QString> &argument)
{
    if (command.argumentAction() && argument && !argument->isEmpty())
        return command.summary + u": "_s + *argument;
    return command.summary;
}

// Called only after the command succeeded. The history receives the full trimmed transcript,
// including any wake word, with the summary the user sees.
void VoiceCommandRouterService::recordHandled(const QString &summary, const QString &trimmed,
                                              const QString &foregroundApplicationID, ActivationSource source)
{
    m_eventLog.log(EventKind::paste, u"Voice command dispatched"_s, foregroundApplicationID,
                   {{u"transcript"_s, trimmed}, {u"activation_source"_s, logName(source)}, {u"command_summary"_s, summary}});
    m_deps.records.persistCommand(trimmed, summary);
}

QCoro::Task<RouteResult> VoiceCommandRouterService::runBuiltIn(BuiltInCommand command, std::optional<QString> argument,
                                                               QString trimmed, QString foregroundApplicationID,
                                                               ActivationSource source)
{
    // Stamped before the await, because a repeat of the utterance can arrive while the command is
    // still running and must already be recognised as one.
    stampDispatch(trimmed);
    co_await execute(command, argument);
    const QString shown = summary(command, argument);
    recordHandled(shown, trimmed, foregroundApplicationID, source);
    const RouteResult handled = RouteResult::consumedWithText(shown);
    co_return handled;
}

// Counterpart of runBuiltIn() for a key sequence the user defined; the title serves as the
// summary. The arguments are copies, so editing or removing the command in the store while the
// keys are being pressed does not affect this run.
QCoro::Task<RouteResult> VoiceCommandRouterService::runUserCommand(QList<VoiceKeyStep> sequence, QString title,
                                                                   QString trimmed, QString foregroundApplicationID,
                                                                   ActivationSource source)
{
    stampDispatch(trimmed);
    const Result result = co_await m_deps.executor.execute(sequence);
    if (result)
        throw VoiceCommandFailure(*result);
    recordHandled(title, trimmed, foregroundApplicationID, source);
    const RouteResult handled = RouteResult::consumedWithText(title);
    co_return handled;
}

// Three answers are possible: not consumed leaves the transcript to the caller as ordinary text,
// consumed without text marks a swallowed duplicate, and consumed with text carries the summary of
// what ran. A failed command throws instead.
QCoro::Task<RouteResult> VoiceCommandRouterService::dispatchIfMatch(QString transcript, QString foregroundApplicationID,
                                                                    ActivationSource source)
{
    const QString trimmed = transcript.trimmed();
    if (trimmed.isEmpty())
        co_return RouteResult::notConsumed();
    // Compares the whole transcript, before the invocation gate, so a repeat is swallowed even if
    // it no longer has the form of a command.
    if (shouldSilentlyDedupe(trimmed))
        co_return RouteResult::consumed();
    // The invocation gate: what counts as a command depends on how listening was started and on
    // the current wake words. Without a body the transcript goes no further, so neither classifier
    // sees it.
    const std::optional<QString> body = CommandTextMatching::commandBody(trimmed, source, m_deps.currentWakeWords());
    if (!body)
        co_return RouteResult::notConsumed();
    const QStringList bodies = CommandTextMatching::normalizedCommandBodyCandidates(*body);
    if (bodies.isEmpty())
        co_return RouteResult::notConsumed();

    // The matcher gets two questions to ask about a target: can this application be opened, and
    // can this shortcut be run. Both are used before the coroutine next suspends.
    VoiceCommandExecutor &executor = m_deps.executor;
    const CommandTextMatching::TargetCheck targets{
        [&executor](const QString &name) { return executor.canOpenApplication(name); },
        [&executor](const QString &name) { return executor.canRunShortcut(name); },
    };
    // Built-in commands come first, so they win over a user command that has the same phrase.
    if (auto match = CommandTextMatching::bestBuiltInMatch(BuiltInCommand::all(), bodies, targets)) {
        const RouteResult handled =
            co_await runBuiltIn(std::move(match->command), match->argument, trimmed, foregroundApplicationID, source);
        co_return handled;
    }
    if (const auto user = m_deps.store.commandMatchingAny(bodies)) {
        const RouteResult handled =
            co_await runUserCommand(user->keySequence, user->title, trimmed, foregroundApplicationID, source);
        co_return handled;
    }

    // A refused proposal is not the end: dispatchResolvedIntent() answers not consumed and the
    // backend gets its turn. Any other answer, a swallowed duplicate included, stops the search.
    if (const auto intent = co_await classifyOnDevice(*body)) {
        const RouteResult resolved = co_await dispatchResolvedIntent(*intent, trimmed, foregroundApplicationID, source);
        if (resolved.kind != RouteResult::Kind::notConsumed)
            co_return resolved;
    }
    // The backend is given the whole transcript besides the body, and unlike the on-device model
    // it can also name a user command.
    if (const auto intent = co_await classifyWithBackend(trimmed, *body, source)) {
        const RouteResult resolved = co_await dispatchResolvedIntent(*intent, trimmed, foregroundApplicationID, source);
        if (resolved.kind != RouteResult::Kind::notConsumed)
            co_return resolved;
    }

    // Capabilities belong to an application, so without a foreground identifier this route is
    // skipped. It gets the body as spoken, not the normalized candidates.
    if (!foregroundApplicationID.isEmpty()) {
        const CapabilityDispatcher::DispatchResult capability =
            co_await m_deps.capabilityDispatcher.dispatchIfMatch(*body, foregroundApplicationID);
        switch (capability.kind) {
        case CapabilityDispatcher::DispatchResult::Kind::handled: {
            // The dispatcher keeps its own history of the switch: only the stamp is the router's.
            stampDispatch(trimmed);
            const RouteResult handled = RouteResult::consumedWithText(capabilitySummary(*capability.outcome));
            co_return handled;
        }
        // Consumed without text, and without a new stamp, so the router's own duplicate window is
        // not extended.
        case CapabilityDispatcher::DispatchResult::Kind::silentDuplicate:
            co_return RouteResult::consumed();
        case CapabilityDispatcher::DispatchResult::Kind::noMatch:
            break;
        }
    }
    // Reached when every route has declined. Blank transcripts, duplicates and text that failed
    // the gate returned earlier and leave no such entry.
    logNoMatch(trimmed, *body, bodies, foregroundApplicationID, source);
    co_return RouteResult::notConsumed();
}

// Checks a classifier's proposal and runs it. Each refusal is logged with its reason and answers
// not consumed, so that dispatchIfMatch() can go on to the next route; a failure while running is
// thrown.
QCoro::Task<RouteResult> VoiceCommandRouterService::dispatchResolvedIntent(VoiceCommandIntentResult intent,
                                                                           QString transcript,
                                                                           QString foregroundApplicationID,
                                                                           ActivationSource source)
{
    if (!intent.commandID) {
        logIntentRejected(intent, transcript, u"missing_command_id"_s);
        co_return RouteResult::notConsumed();
    }
    // Also refuses a confidence that is not a number.
    if (!(intent.confidence >= minimumConfidence)) {
        logIntentRejected(intent, transcript, u"low_confidence"_s);
        co_return RouteResult::notConsumed();
    }
    const QString trimmed = transcript.trimmed();
    // The gate is applied again, with the wake words as they are now, since they may have changed
    // while the classifier was answering. A body that normalizes to nothing is refused too.
    const std::optional<QString> body = CommandTextMatching::commandBody(trimmed, source, m_deps.currentWakeWords());
    if (!body || VoiceCommandStore::normalize(*body).isEmpty()) {
        logIntentRejected(intent, transcript, u"missing_invocation_body"_s);
        co_return RouteResult::notConsumed();
    }
    // Repeated here because classification takes time: another dispatch of the same utterance may
    // have run and been stamped in the meantime.
    if (shouldSilentlyDedupe(trimmed))
        co_return RouteResult::consumed();

    if (std::optional<BuiltInCommand> row = builtInNamed(*intent.commandID)) {
        // For a command without an argument action the classifier's argument is passed on
        // unchanged; execute() and summary() both ignore it.
        std::optional<QString> argument = intent.argument;
        if (const std::optional<ArgumentAction> action = row->argumentAction()) {
            // Cleaning depends on the kind of argument, and a missing one is treated as empty, so
            // both cases end in the same refusal below.
            const QString cleaned = CommandTextMatching::cleanArgument(*action, intent.argument.value_or(QString()));
            // Rejections of an application or shortcut show the cleaned target; the others the answer's.
            const bool namesTarget = *action == ArgumentAction::openApp || *action == ArgumentAction::runShortcut;
            if (cleaned.isEmpty()) {
                logIntentRejected(intent, transcript, missingArgumentReason(*action),
                                  namesTarget ? std::optional(cleaned) : std::nullopt);
                co_return RouteResult::notConsumed();
            }
            // A classifier can name an application or shortcut that is not there. Refusing now
            // leaves the next route a chance, whereas a failure inside the executor would be
            // thrown to the caller.
            if (*action == ArgumentAction::openApp && !m_deps.executor.canOpenApplication(cleaned)) {
                logIntentRejected(intent, transcript, u"open_app_target_not_installed"_s, cleaned);
                co_return RouteResult::notConsumed();
            }
            if (*action == ArgumentAction::runShortcut && !m_deps.executor.canRunShortcut(cleaned)) {
                logIntentRejected(intent, transcript, u"shortcut_target_not_found"_s, cleaned);
                co_return RouteResult::notConsumed();
            }
            // From here on the cleaned text is used, so what runs is also what the summary and the
            // history show.
            argument = cleaned;
        }
        const RouteResult handled =
            co_await runBuiltIn(std::move(*row), argument, trimmed, foregroundApplicationID, source);
        co_return handled;
    }

    // Text that is no UUID parses to a null one and ends as an unknown command. Parsing accepts
    // the form commandIntentCandidates() sends out, upper case and without braces.
    const QUuid id = QUuid::fromString(*intent.commandID);
    if (!id.isNull()) {
        for (const UserVoiceCommand &command : m_deps.store.customCommands()) {
            // A command can be disabled or deleted after the candidates were sent, so the current
            // list decides.
            if (command.id != id || !command.isEnabled)
                continue;
            const RouteResult handled =
                co_await runUserCommand(command.keySequence, command.title, trimmed, foregroundApplicationID, source);
            co_return handled;
        }
    }
    logIntentRejected(intent, transcript, u"unknown_command_id"_s);
    co_return RouteResult::notConsumed();
}

// Describes the choices for a transcript that is classified together with a dictation. A blank
// hint is left unset rather than sent as an empty string.
VoiceDictationCommandIntentInput VoiceCommandRouterService::intentInput(ActivationSource source,
                                                                        const QString &postTriggerHint)
{
    VoiceDictationCommandIntentInput input;
    input.activationSource = rawValue(source);
    const QString hint = postTriggerHint.trimmed();
    if (!hint.isEmpty())
        input.postTriggerHint = GraphemeText::truncated(hint, VoiceDictationCommandIntentInput::kHintLimit);
    input.invocationNames = invocationNames();
    input.installedApps = m_deps.executor.installedApplicationCandidates(backendListLimit);
    input.shortcuts = m_deps.executor.shortcutCandidates(backendListLimit);
    input.candidates = commandIntentCandidates();
    return input;
}

// Lists what a classifier may answer with: every built-in command and the enabled user commands.
// The identifiers must stay readable by dispatchResolvedIntent(), which looks up built-in names
// first and then parses a UUID.
QList<VoiceCommandIntentCandidate> VoiceCommandRouterService::commandIntentCandidates() const
{
    QList<VoiceCommandIntentCandidate> candidates;
    for (const BuiltInCommand &row : BuiltInCommand::all())
        candidates.append({row.id, row.summary, u"built_in"_s, row.phrases});
    for (const UserVoiceCommand &command : m_deps.store.customCommands()) {
        if (command.isEnabled)
            candidates.append({command.id.toString(QUuid::WithoutBraces).toUpper(), command.title, u"custom"_s,
                               command.phrases});
    }
    return candidates;
}

QStringList VoiceCommandRouterService::invocationNames() const
{
    return m_deps.currentWakeWords().mid(0, invocationNameLimit);
}

// Answers nothing when the body fails the gate, the setting is off, the model is unavailable, or
// its reply cannot be used. None of these is an error to the caller, which simply goes on to the
// backend.
QCoro::Task<std::optional<VoiceCommandIntentResult>> VoiceCommandRouterService::classifyOnDevice(QString body)
{
    if (!CommandIntentPrompt::passesBodyGate(body) || !m_deps.settings.get(FoundationModelsSafety::isEnabled)
        || !m_deps.languageModel.isAvailable())
        co_return std::nullopt;
    // The session is created with the fixed instructions on first use and kept for later commands;
    // only the prompt changes per call. If creation fails the pointer stays empty and the next
    // call tries again.
    if (!m_cachedSession)
        m_cachedSession = m_deps.languageModel.createSession(CommandIntentPrompt::instructions());
    if (!m_cachedSession)
        co_return std::nullopt;
    const QString prompt =
        CommandIntentPrompt::prompt(body, m_deps.executor.installedApplicationCandidates(onDeviceListLimit),
                                    m_deps.executor.shortcutCandidates(onDeviceListLimit));
    std::optional<QString> answer;
    try {
        // A throwing model must not end the dispatch, so the exception becomes no answer.
        answer = co_await m_cachedSession->respond(prompt);
    } catch (...) {
        co_return std::nullopt;
    }
    if (!answer)
        co_return std::nullopt;
    std::optional<VoiceCommandIntentResult> intent;
    try {
        // The reply may have other text around the object, so the JSON is cut out before parsing.
        // A parse error, or a value that is not an object, leaves the intent empty.
        const QByteArray json = CommandIntentPrompt::extractJSONObject(*answer).trimmed().toUtf8();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            intent = VoiceCommandIntentResult::fromJson(document.object());
    } catch (...) {
        // An answer without the required confidence is no answer.
    }
    // The model may only name a built-in command, and only with confidence.
    if (!intent || !intent->commandID || !(intent->confidence >= minimumConfidence) || !builtInNamed(*intent->commandID))
        co_return std::nullopt;
    co_return intent;
}

// Sends the transcript, cut to the backend's limits, with the full list of choices. The answer is
// returned as it came, low confidence included; dispatchResolvedIntent() does the judging and logs
// why it refuses.
QCoro::Task<std::optional<VoiceCommandIntentResult>>
VoiceCommandRouterService::classifyWithBackend(QString trimmed, QString body, ActivationSource source)
{
    if (!CommandIntentPrompt::passesBodyGate(body))
        co_return std::nullopt;
    VoiceCommandIntentInput input;
    input.transcript = GraphemeText::truncated(trimmed, VoiceCommandIntentInput::kTranscriptLimit);
    input.command.activationSource = rawValue(source);
    input.command.postTriggerHint = GraphemeText::truncated(body, VoiceDictationCommandIntentInput::kHintLimit);
    input.command.invocationNames = invocationNames();
    input.command.installedApps = m_deps.executor.installedApplicationCandidates(backendListLimit);
    input.command.shortcuts = m_deps.executor.shortcutCandidates(backendListLimit);
    input.command.candidates = commandIntentCandidates();
    // Counted before the call because the input is moved into it and can no longer be read
    // afterwards. The counts go into both log entries, so a poor answer can be set against the
    // choices that were offered.
    const QVariantMap counts{{u"installed_app_count"_s, input.command.installedApps.size()},
                             {u"shortcut_count"_s, input.command.shortcuts.size()},
                             {u"candidate_count"_s, input.command.candidates.size()}};
    QVariantMap payload{{u"transcript"_s, GraphemeText::truncated(trimmed, logTranscriptLimit)},
                        {u"body"_s, GraphemeText::truncated(body, logBodyLimit)}};
    payload.insert(counts);

    const std::optional<VoiceCommandIntentResult> answer =
        co_await m_deps.aiService.classifyVoiceCommandIntent(std::move(input));
    if (!answer) {
        m_eventLog.log(EventKind::gateDrop, u"Voice command backend intent unavailable"_s, {}, payload);
        co_return std::nullopt;
    }
    // The answer's fields join those already collected, so one entry holds both question and
    // answer. Absent fields are logged as empty strings.
    payload.insert({{u"command_id"_s, answer->commandID.value_or(QString())},
                    {u"argument"_s, answer->argument.value_or(QString())},
                    {u"confidence"_s, answer->confidence},
                    {u"reason"_s, answer->reason.value_or(QString())}});
    m_eventLog.log(EventKind::perfStep, u"Voice command backend intent returned"_s, {}, payload);
    co_return answer;
}

// The optional argument replaces the classifier's own in the entry, which lets a refusal show the
// cleaned target that was actually looked up. Without it the raw argument is logged.
void VoiceCommandRouterService::logIntentRejected(const VoiceCommandIntentResult &intent, const QString &transcript,
                                                  const QString &reason, const std::optional<QString> &argument)
{
    m_eventLog.log(EventKind::gateDrop, u"Voice command intent rejected: "_s + reason, {},
                   {{u"transcript"_s, GraphemeText::truncated(transcript, logTranscriptLimit)},
                    {u"command_id"_s, intent.commandID.value_or(QString())},
                    {u"confidence"_s, intent.confidence},
                    {u"argument"_s, argument ? *argument : intent.argument.value_or(QString())},
                    {u"reason"_s, intent.reason.value_or(QString())},
                    {u"reject_reason"_s, reason}});
}

// Records what was tried and how many choices there were. The counts are taken afresh, with the
// limits used for the backend, so they may differ from those logged with its answer if the lists
// changed meanwhile.
void VoiceCommandRouterService::logNoMatch(const QString &trimmed, const QString &body, const QStringList &bodies,
                                           const QString &foregroundApplicationID, ActivationSource source)
{
    m_eventLog.log(EventKind::gateDrop, u"Voice command no match after invocation gate"_s, foregroundApplicationID,
                   {{u"transcript"_s, GraphemeText::truncated(trimmed, logTranscriptLimit)},
                    {u"body"_s, GraphemeText::truncated(body, logBodyLimit)},
                    {u"normalized_bodies"_s, bodies.mid(0, 4)},
                    {u"activation_source"_s, rawValue(source)},
                    {u"installed_app_count"_s, m_deps.executor.installedApplicationCandidates(backendListLimit).size()},
                    {u"shortcut_count"_s, m_deps.executor.shortcutCandidates(backendListLimit).size()},
                    {u"candidate_count"_s, commandIntentCandidates().size()}});
}
