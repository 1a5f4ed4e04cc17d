// The advisory that the microphone's echo cancelling or noise suppression may suppress the voice:
// when it may show over the island, how long it stays, and the cooldown after it went.
#pragma once

#include "Core/Clock.h"
#include "DynamicIsland/IslandState.h"
#include "DynamicIsland/IslandTimer.h"
#include "Voice/Listening/MicMode/MicModeSnapshot.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class EventLog;

class IslandMicAdvisory final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 fadeMs = 8'000;
    static constexpr qint64 cooldownSeconds = 14'400;
    static constexpr int cooldownEntriesKept = 20;

    struct Peers {
        // The island state shown now.
        std::function<const IslandState &()> shown;
        std::function<void(const IslandState &)> render;
        // The island works out its state again.
        std::function<void()> recompute;
        // Starts the desktop's sound settings; false when none is installed.
        std::function<bool()> openSettings;
    };

    IslandMicAdvisory(Clock &clock, EventLog &log, Peers peers, QObject *parent = nullptr);

    void snapshotDelivered(const MicModeSnapshot &snapshot);
    void userDismiss();
    // The sound settings open and the advisory goes, or it says that none is installed.
    void openSettings();
    // Stops the fade of the advisory shown; the cooldowns stay.
    void cancelFade();

private:
    [[nodiscard]] bool canShow(const QString &kind) const;
    void dismiss(const QString &reason);

    Clock &m_clock;
    EventLog &m_log;
    Peers m_peers;
    std::optional<MicModeSnapshot> m_delivered;
    QHash<QString, QDateTime> m_cooldownUntil;
    IslandTimer m_fadeTimer{m_clock, this};
};
