// Notices that the user has moved on from a shown answer in the application it was pasted into:
// the focused field there has become empty (a chat message was sent), or Return, Enter or a delete
// key was pressed there. It then ends the answer. It runs while the island shows an answer.
#pragma once

#include "Core/Clock.h"
#include "Platform/Accessibility/FocusedElementSnapshot.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AppState;
class EventLog;
class FocusedAppService;
class FocusedElementReader;
class IslandStore;
class RawInputObserver;
class Workspace;

class EmptyFieldWatch final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        IslandStore &store;
        AppState &appState;
        FocusedAppService &focusedApp;
        Workspace &workspace;
        FocusedElementReader &accessibility;
        RawInputObserver &keys;
        // Seconds since this process last pressed a post-paste key (+infinity before the first).
        std::function<double()> secondsSinceSyntheticKey;
    };

    static constexpr qint64 pollIntervalMs = 1'000;
    static constexpr int emptyTicksToEnd = 2;
    static constexpr double syntheticReturnWindowSeconds = 0.6;

    // X keysyms at the base level.
    static constexpr quint32 keyReturn = 0xff0d;
    static constexpr quint32 keyKeypadEnter = 0xff8d;
    static constexpr quint32 keyBackSpace = 0xff08;
    static constexpr quint32 keyDelete = 0xffff;
    static constexpr quint32 keyShiftLeft = 0xffe1;
    static constexpr quint32 keyShiftRight = 0xffe2;

    EmptyFieldWatch(Peers peers, Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~EmptyFieldWatch() override;

    // Follows the island: runs exactly while it shows an answer.
    void followIsland();

    void start();
    // Safe when nothing runs; every stop forgets the counted ticks.
    void stop();
    [[nodiscard]] bool isRunning() const { return m_timer != 0; }

    // The text of the host's focused field. None when the host is not running or the field did not
    // answer within a short wait (it may be waiting for our clipboard): unknown, never empty.
    [[nodiscard]] std::optional<QString> readFocusedFieldValue(const QString &host);

    void tick();

private:
    // Everything the host's focused field tells; empty when the host is not running.
    [[nodiscard]] FocusedElementSnapshot probeFocusedField(const QString &host);
    void keyPressed(quint32 keysym);
    void keyReleased(quint32 keysym);
    [[nodiscard]] bool isInPastedHost(QString *host) const;
    void end();

    Peers m_peers;
    Clock &m_clock;
    EventLog &m_log;
    Clock::TimerId m_timer = 0;
    int m_ticks = 0;
    int m_emptyTicks = 0;
    bool m_observingKeys = false;
    bool m_shiftLeft = false;
    bool m_shiftRight = false;
};
