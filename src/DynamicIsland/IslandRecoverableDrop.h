// The recording the speaker gate dropped last, offered from the retry cache for a minute so that
// a tap can send it through: the polling of the cache, the offer, and the ones already acted on.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

class IslandRecoverableDrop final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 pollMs = 3'000;
    static constexpr qint64 offerSeconds = 60;

    struct Peers {
        // The retry cache's files, as the retention service lists them; unset: none.
        std::function<QStringList()> entries;
        // The offer came, went or changed.
        std::function<void()> changed;
        // Sends the recording through.
        std::function<void(const QString &path, const QString &host)> recover;
    };

    IslandRecoverableDrop(Clock &clock, Peers peers, QObject *parent = nullptr);
    ~IslandRecoverableDrop() override;

    [[nodiscard]] const std::optional<QString> &url() const { return m_url; }
    [[nodiscard]] const QString &host() const { return m_host; }

    // Reads the cache now and then every poll.
    void startPolling();
    void refresh();
    void act(const QString &path, const QString &host);
    // No offer and nothing remembered as acted on; true when an offer went.
    bool reset();

private:
    Clock &m_clock;
    Peers m_peers;
    std::optional<QString> m_url;
    QString m_host;
    QSet<QString> m_dismissed;
    Clock::TimerId m_pollTimer = 0;
};
