// Carries out a chat switch in an application: brings it forward, opens its chat switcher with
// the shortcut, pastes the chat's name and presses Return, each only while it is still in front.
#pragma once

#include "Apps/KeyboardShortcut.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <exception>
#include <functional>

class Clock;
class EventLog;
class PasteService;
class TextDeliveryRoad;
class Workspace;

class ChatSwitchExecutor final : public QObject
{
    Q_OBJECT

public:
    class ExecutionError : public std::exception
    {
    public:
        enum class Case { accessibilityNotGranted, emptyQuery, shortcutPostFailed, pasteFailed, returnPostFailed };

        explicit ExecutionError(Case which) : m_case(which) { }
        [[nodiscard]] Case which() const { return m_case; }
        // The text users read, in the interface language.
        [[nodiscard]] QString errorDescription() const;
        [[nodiscard]] const char *what() const noexcept override { return "ChatSwitchExecutor::ExecutionError"; }

    private:
        Case m_case;
    };

    // The execution was cancelled during one of its waits; nothing was posted after it.
    class Cancelled : public std::exception
    {
    public:
        [[nodiscard]] const char *what() const noexcept override { return "ChatSwitchExecutor::Cancelled"; }
    };

    // The query goes through `road`; the switcher's shortcut and the Return after the query are
    // keys of `keys`. `accessibilityGrantedNow` reads the permission afresh at each call.
    ChatSwitchExecutor(TextDeliveryRoad &road, PasteService &keys, Workspace &workspace,
                       std::function<bool()> accessibilityGrantedNow, Clock &clock, EventLog &eventLog,
                       QObject *parent = nullptr);

    // Throws ExecutionError or Cancelled.
    QCoro::Task<> execute(QString applicationID, KeyboardShortcut openShortcut, QString query);
    // Ends every execution in flight at its next wait.
    void cancel() { ++m_generation; }

private:
    [[nodiscard]] bool isFrontmost(const QString &applicationID);
    // Throws `failure` unless the application is in front; a refusal is logged.
    void requireFrontmost(const QString &applicationID, const QString &step, ExecutionError::Case failure);
    void postOpenShortcut(KeyboardShortcut shortcut);
    QCoro::Task<> wait(qint64 delayMs, quint64 generation);

    TextDeliveryRoad &m_road;
    PasteService &m_keys;
    Workspace &m_workspace;
    std::function<bool()> m_accessibilityGrantedNow;
    Clock &m_clock;
    EventLog &m_eventLog;
    quint64 m_generation = 0;
};
