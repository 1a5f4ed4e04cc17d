// Carries out a chat switch in an application: brings its window forward the way every delivery
// does, opens its chat switcher with the shortcut, pastes the chat's name and presses Return, each
// only while the checks of every delivery into another application hold.
#pragma once

#include "Apps/KeyboardShortcut.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <exception>
#include <functional>

class Clock;
class EventLog;
class HostActivation;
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

    // `activation` brings the application's window forward; the query goes through `road`; the
    // switcher's shortcut and the Return after the query are guarded keys of `keys`.
    // `accessibilityGrantedNow` reads the permission afresh at each call.
    ChatSwitchExecutor(HostActivation &activation, TextDeliveryRoad &road, PasteService &keys, Workspace &workspace,
                       std::function<bool()> accessibilityGrantedNow, Clock &clock, EventLog &eventLog,
                       QObject *parent = nullptr);

    // Throws ExecutionError or Cancelled.
    QCoro::Task<> execute(QString applicationID, KeyboardShortcut openShortcut, QString query);
    // Ends every execution in flight at its next wait.
    void cancel() { ++m_generation; }

private:
    // Logs that the application did not come to the front.
    void logRefused(const QString &applicationID, const QString &step);
    QCoro::Task<> wait(qint64 delayMs, quint64 generation);

    HostActivation &m_activation;
    TextDeliveryRoad &m_road;
    PasteService &m_keys;
    Workspace &m_workspace;
    std::function<bool()> m_accessibilityGrantedNow;
    Clock &m_clock;
    EventLog &m_eventLog;
    quint64 m_generation = 0;
};
