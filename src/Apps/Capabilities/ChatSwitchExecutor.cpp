/*
 * Runs a chat switch as a fixed sequence: bring the application forward, post the switcher's
 * shortcut, paste the query, press Return. Pauses between the steps give the application time to
 * react, and a step that fails throws, so the later ones do not run. Cancelling works through a
 * counter: each execution remembers its value at the start and throws Cancelled when it finds
 * another after a wait. The collaborators are held by reference and must outlive the executor.
 */
#include "Apps/Capabilities/ChatSwitchExecutor.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PasteService.h"
#include "TextDelivery/TextDeliveryRoad.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 activationSettleMs = 100;
constexpr qint64 switcherOpenMs = 200;
constexpr qint64 beforeReturnMs = 200;
}

QString ChatSwitchExecutor::ExecutionError::errorDescription() const
{
    switch (m_case) {
    case Case::accessibilityNotGranted:
        return QCoreApplication::translate("ChatSwitchExecutor",
                                           "Accessibility permission is required to control other apps.");
    case Case::emptyQuery:
        return QCoreApplication::translate("ChatSwitchExecutor",
                                           "Empty search query — couldn’t extract chat name from voice command.");
    case Case::shortcutPostFailed:
        return QCoreApplication::translate("ChatSwitchExecutor", "Failed to send keyboard shortcut to target app.");
    case Case::pasteFailed:
        return QCoreApplication::translate("ChatSwitchExecutor", "Failed to paste search query into target app.");
    case Case::returnPostFailed:
        return QCoreApplication::translate("ChatSwitchExecutor", "Failed to commit search.");
    }
    return {};
}

ChatSwitchExecutor::ChatSwitchExecutor(HostActivation &activation, TextDeliveryRoad &road, PasteService &keys,
                                       Workspace &workspace, std::function<bool()> accessibilityGrantedNow,
                                       Clock &clock, EventLog &eventLog, QObject *parent)
    : QObject(parent)
    , m_activation(activation)
    , m_road(road)
    , m_keys(keys)
    , m_workspace(workspace)
    , m_accessibilityGrantedNow(std::move(accessibilityGrantedNow))
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

// The application now in front is logged beside the intended one, as an empty string when there is
// none.
void ChatSwitchExecutor::logRefused(const QString &applicationID, const QString &step)
{
    const auto frontmost = m_workspace.frontmostApplication();
    m_eventLog.log(EventKind::gateDrop, u"Chat switch refused — the target app is not in front"_s, applicationID,
                   {{u"step"_s, step},
                    {u"target_bundle"_s, applicationID},
                    {u"frontmost"_s, frontmost ? frontmost->applicationID : QString()}});
}

// Every timed pause goes through here, so the cancel test cannot be forgotten after one. The
// generation is passed in because the member may already have moved on when the pause begins.
QCoro::Task<> ChatSwitchExecutor::wait(qint64 delayMs, quint64 generation)
{
    co_await sleepFor(m_clock, delayMs, this);
    if (generation != m_generation)
        throw Cancelled();
}

QCoro::Task<> ChatSwitchExecutor::execute(QString applicationID, KeyboardShortcut openShortcut, QString query)
{
    // Taken before the first suspension. If it is 3 here and cancel() raises the member to 4, the
    // next test sees the difference; an execution started afterwards takes 4 and runs on.
    const quint64 generation = m_generation;
    const QString trimmed = query.trimmed();
    // Checked before anything is activated, so a blank query neither moves a window nor opens the
    // switcher.
    if (trimmed.isEmpty())
        throw ExecutionError(ExecutionError::Case::emptyQuery);
    if (!m_accessibilityGrantedNow())
        throw ExecutionError(ExecutionError::Case::accessibilityNotGranted);

    // Keys go only to the application the command was meant for: one that is not running or
    // does not come forward gets nothing, and neither does whatever is in front instead.
    const TargetWindow window = m_activation.windowOf(applicationID);
    // Has to be read before activation, after which the window would count as in front either way
    // and the settling pause could not be decided.
    const bool wasInFront = m_activation.isFrontmost(window);
    QCoro::Task<bool> activating = m_activation.activateAndVerify(window);
    const bool inFront = co_await std::move(activating);
    // Tested ahead of the result, so a cancelled activation ends as Cancelled and is not logged as
    // a refusal.
    if (generation != m_generation)
        throw Cancelled();
    // A window just come forward is given a moment before it takes keys.
    if (inFront && !wasInFront)
        co_await wait(activationSettleMs, generation);
    if (!inFront) {
        logRefused(applicationID, u"chat_switch_target_refused"_s);
        throw ExecutionError(ExecutionError::Case::shortcutPostFailed);
    }
    // Asked a second time because the permission can be withdrawn while the activation and the
    // pause are under way.
    if (!m_accessibilityGrantedNow())
        throw ExecutionError(ExecutionError::Case::accessibilityNotGranted);
    QCoro::Task<bool> shortcut = m_keys.postKeyInto(window, applicationID, openShortcut.virtualKey,
                                                    openShortcut.modifierFlags, u"chat_switch_target_refused"_s);
    // A refusal there is logged by the guard, with its reason.
    if (!co_await std::move(shortcut))
        throw ExecutionError(ExecutionError::Case::shortcutPostFailed);

    // The switcher needs time to open and take the focus; a query pasted too early could land in
    // whatever field had it before.
    co_await wait(switcherOpenMs, generation);
    // The application is in front already, and the Return after the query is the switcher's own:
    // the switcher may be a window of its own, so both go to the application's window in front.
    QCoro::Task<TextDeliveryOutcome> pasting = m_road.deliver(
        TextDeliveryRequest::inPlace(trimmed, applicationID, NolvarClipboardService::Source::command));
    const TextDeliveryOutcome pasted = co_await std::move(pasting);
    // Both an outcome without a paste and a paste that was not posted count as failure, so Return
    // is not pressed on a search field that never received the query.
    if (!pasted.paste || !pasted.paste->posted)
        throw ExecutionError(ExecutionError::Case::pasteFailed);

    // Lets the switcher take in the query before Return picks a result. A cancel during this pause
    // leaves the pasted query in place and Return unpressed.
    co_await wait(beforeReturnMs, generation);
    QCoro::Task<bool> committing = m_keys.postReturnInto({}, applicationID, u"chat_switch_return_refused"_s);
    if (!co_await std::move(committing))
        throw ExecutionError(ExecutionError::Case::returnPostFailed);
}
