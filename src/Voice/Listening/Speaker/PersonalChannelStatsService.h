// Per microphone and speaker model, the running mean of the owner's embeddings recorded through
// that microphone. Once a microphone has seen enough of them, verification compares embeddings
// from different microphones after removing each one's channel mean. Read from verification
// threads; the stored copy is written on the GUI thread, coalesced.
#pragma once

#include "Voice/Listening/Speaker/CoalescedWrite.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <mutex>
#include <optional>
#include <span>
#include <vector>

class SettingsStore;

class PersonalChannelStatsService : public QObject
{
    Q_OBJECT

public:
    static constexpr int readyCount = 20;

    struct ChannelCentroid {
        QString micUID;
        QString backend;
        std::vector<float> mean;
        int count = 0;

        [[nodiscard]] bool isReady() const { return count >= readyCount; }
    };

    explicit PersonalChannelStatsService(SettingsStore &settings, QObject *parent = nullptr);

    [[nodiscard]] std::optional<ChannelCentroid> centroid(const QString &micUID, const QString &backend) const;
    // Adds one embedding to the microphone's running mean in one locked step; an embedding of
    // another length than the stored mean starts the mean again. Any thread.
    void observe(std::span<const float> embedding, const QString &micUID, const QString &backend);
    void clearAll();

    // The embedding minus a ready centroid, scaled to unit length; the embedding itself when the
    // centroid is absent, not ready, of another length, or equal to it.
    [[nodiscard]] static std::vector<float> channelNormalised(std::span<const float> embedding,
                                                              const std::optional<ChannelCentroid> &centroid);

private:
    struct Stored {
        std::vector<float> mean;
        int count = 0;
    };

    void loadFromDisk();
    void persistNow();

    SettingsStore &m_settings;
    mutable std::mutex m_lock;
    QHash<QString, QHash<QString, Stored>> m_byMic;
    CoalescedWrite m_write;
};
