// Copies of recordings kept after their session, in private folders: in the runtime folder the
// diagnosis archive (kept while the user asks for it, swept by age and count every half hour) and
// the retry cache (kept whatever the setting, trimmed to its newest few at every copy); in the
// user's data folder what a quit kept for a retry, which must outlive the session's runtime
// folder (a logout empties it), trimmed the same way.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class SettingsStore;

class DebugAudioRetentionService final : public QObject
{
    Q_OBJECT

public:
    static constexpr char archiveFolder[] = "nolvar-debug-audio";
    static constexpr char retryFolder[] = "nolvar-retry-cache";
    // Under the data folder's "nolvar".
    static constexpr char quitRetryFolder[] = "retry-cache";
    static constexpr qint64 sweepIntervalMs = 1'800'000;
    static constexpr qint64 archiveAgeLimitSeconds = 7'200;
    static constexpr int archiveEntriesKept = 20;
    static constexpr int retryEntriesKept = 3;

    DebugAudioRetentionService(SettingsStore &settings, Clock &clock, QObject *parent = nullptr);
    ~DebugAudioRetentionService() override;

    // Each read creates the folder when it is missing; empty when it cannot be made safe.
    [[nodiscard]] static QString archiveDirectory();
    [[nodiscard]] static QString retryCacheDirectory();
    // Where it is, whether or not it exists; and the folder itself, created when missing (empty
    // when it cannot be made safe).
    [[nodiscard]] static QString quitRetryPath();
    [[nodiscard]] static QString quitRetryDirectory();
    // "<local time yyyy-MM-ddTHH-mm-ss>__<cleaned host>__<source base name>.wav".
    [[nodiscard]] static QString fileName(const QDateTime &at, const QString &host, const QUrl &source);
    // Every "/" made "-", then the leading and trailing dots dropped; "unknown" when nothing is left.
    [[nodiscard]] static QString cleanedHost(const QString &host);

    // The user's "keep debug audio" setting as it is now.
    [[nodiscard]] bool isEnabled() const;

    // A copy in the archive, when keeping debug audio is on or `force`; none when nothing was copied.
    std::optional<QString> archive(const QUrl &audioURL, const QString &host, bool force);
    // A copy a later retry can read after the session deleted its recording. The cache then keeps
    // its newest entries only, this copy always among them.
    std::optional<QString> keepForRetry(const QUrl &audioURL, const QString &host);
    // The same, for a recording a quit cuts short: kept where the next session finds it.
    std::optional<QString> keepForRetryAfterQuit(const QUrl &audioURL, const QString &host);
    // Exactly the files present, newest first; empty when the folder cannot be listed.
    [[nodiscard]] QStringList listRetryCacheEntries() const;
    // What the archive's entries take on disk; the retry cache does not count.
    [[nodiscard]] qint64 currentDiskBytes() const;

    // Sweeps at once, then every half hour on the clock; a second start keeps the one timer.
    void start();
    void stop();
    // One sweep of the archive: entries older than two hours go, then all but the 20 newest.
    void pruneNow();

private:
    std::optional<QString> copyInto(const QString &folder, const QUrl &audioURL, const QString &host,
                                    const char *failureLine);
    std::optional<QString> keepForRetryIn(const QString &folder, const QUrl &audioURL, const QString &host);
    // The folder keeps its newest entries only, `keptCopy` always among them.
    static void trimRetryFolder(const QString &folder, const QString &keptCopy);

    SettingsStore &m_settings;
    Clock &m_clock;
    Clock::TimerId m_sweepTimer = 0;
};
