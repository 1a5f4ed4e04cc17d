// The event journal: one sorted-key JSON line per logged event in "nolvar-debug.jsonl", written
// on its own serial queue, kept near its size limit, and read back by the cost and tail readers.
// A crash adds its own line through a descriptor the journal keeps open on its current file.
#pragma once

#include "Diagnostics/PendingEventRecord.h"
#include "Core/SerialQueue.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <optional>

class Clock;
class SettingsStore;

class EventJournal
{
public:
    static constexpr qint64 defaultRotationThresholdBytes = 10'000'000;
    // The share of the file that a rotation keeps (its tail).
    static constexpr double rotationKeepFraction = 0.7;
    static constexpr char fileName[] = "nolvar-debug.jsonl";

    // `path` defaults to the journal in the private runtime folder.
    EventJournal(SettingsStore &settings, Clock &clock, QString path = defaultPath(),
                 qint64 rotationThresholdBytes = defaultRotationThresholdBytes);
    // Writes every line already queued.
    ~EventJournal();

    EventJournal(const EventJournal &) = delete;
    EventJournal &operator=(const EventJournal &) = delete;

    // "nolvar-debug.jsonl" in the private runtime folder; empty when that folder is unusable.
    [[nodiscard]] static QString defaultPath();
    // The file this journal writes; empty when it writes none.
    [[nodiscard]] const QString &path() const { return m_path; }

    // The privacy switch; an absent setting means on. Read for every event.
    [[nodiscard]] bool jsonlEnabled() const;

    // Queues the line of one event and returns at once; does nothing while switched off.
    void enqueueJSONLRecord(const PendingEventRecord &record);
    // Removes the file (the privacy switch turned off, local data wiped). Lines queued before
    // still run afterwards and start a new file.
    void deleteJSONLFile();
    // Blocks until every queued line is written (shutdown, tests).
    void waitUntilIdle();

    // The sum of payload "estimated_cost_usd" over lines of the last `hours` hours.
    [[nodiscard]] double recentCostEstimateUSDFromJSONL(int hours) const;

    // The bytes of one journal line, without its line feed: keys sorted, "host" as "[redacted]"
    // when present, "payload" only when not empty. No bytes when it cannot be serialised.
    [[nodiscard]] static std::optional<QByteArray> makeJSONLRecordData(const PendingEventRecord &record);

    // At most the last `limit` bytes of the file at `path`, starting at a whole line (the whole
    // file when `limit` covers it); none for a missing or empty file.
    [[nodiscard]] static std::optional<QByteArray> journalTail(const QString &path, qint64 limit);

private:
    void appendJSONLRecord(const QByteArray &line);
    void rotate();
    void writeFresh(const QByteArray &line);
    // Opens the current file for the crash line; after the file was replaced or first written.
    void aimCrashLine();
    void stopCrashLine();

    SettingsStore &m_settings;
    Clock &m_clock;
    const QString m_path;
    const qint64 m_rotationThresholdBytes;
    // Held around every change of the file; readers go without it.
    QMutex m_fileLock;
    // The descriptor the crash line writes to; -1 until a line was written.
    std::atomic<int> m_crashLineFd{-1};
    SerialQueue m_queue;
};
