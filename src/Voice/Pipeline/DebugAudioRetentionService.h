// Copies of recordings kept after their session: the diagnosis archive and the retry cache, both
// private folders of the runtime folder.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class Clock;
class EventLog;
class SettingsStore;

class DebugAudioRetentionService
{
public:
    static constexpr char archiveFolder[] = "nolvar-debug-audio";
    static constexpr char retryFolder[] = "nolvar-retry-cache";

    DebugAudioRetentionService(SettingsStore &settings, Clock &clock);

    // A time-stamped copy naming the host, when keeping debug audio is on or `force`; none when
    // nothing was copied.
    std::optional<QString> archive(const QUrl &audioURL, const QString &host, bool force);
    // A copy a later retry can read after the session deleted its recording.
    std::optional<QString> keepForRetry(const QUrl &audioURL, const QString &host);

private:
    std::optional<QString> copyInto(const QString &folderName, const QUrl &audioURL, const QString &host);

    SettingsStore &m_settings;
    Clock &m_clock;
};
