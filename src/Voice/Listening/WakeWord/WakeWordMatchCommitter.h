// How the wake lanes' matches become one trigger: a text match is held until its producer
// generation is confirmed and, for a brand phrase the acoustic lane could confirm, its arbitration
// window has passed; an acoustic fire must clear its solo bar; every lane shares one debounce.
// Owns the held candidate, the debounce clock, the fire counts and the recent matches.
#pragma once

#include "Voice/Listening/WakeWord/SecondLanguageWakeProducer.h"
#include "Voice/Listening/WakeWord/WakeWordDetection.h"
#include "Voice/Listening/WakeWord/WakeWordTextProducerLifecycle.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <optional>

class SettingsStore;
class SystemAudioOutputMonitorService;

class WakeWordMatchCommitter final : public QObject
{
public:
    using Match = WakeWordDetection;

    // A text match held back until its producer is confirmed and its hold window has passed.
    struct PendingTextCandidate {
        QUuid id = QUuid::createUuid();
        Match match;
        QDateTime detectedAt;
        QDateTime commitNotBefore;
        QString setupID;
        WakeWordTextProducerGeneration producerGeneration;
        bool producerWasReadyAtDetection = false;
        bool admittedForIntentionalHandoff = false;
        // Held for the acoustic lane's confirmation of the brand phrase.
        bool canFuseWithAcousticBrand = false;
    };

    struct RecentMatch {
        QUuid id;
        QString word;
        QString path;
        QDateTime at;
        bool operator==(const RecentMatch &) const = default;
    };

    struct Peers {
        // The setup the detector runs; none while it is stopped.
        std::function<std::optional<QString>()> activeSetupID;
        std::function<WakeWordTextProducerLifecycle::Phase(const WakeWordTextProducerGeneration &)> producerPhase;
        // Whether the acoustic lane is ready, and its state's name for the events.
        std::function<bool()> acousticLaneReady;
        std::function<QString()> acousticLaneStateLabel;
        // The brand phrases, default and extended.
        std::function<QStringList()> brandPhrases;
        std::function<QString()> publicStateLabel;
        // Whether the speakers play; may be null, and then their activity is unknown.
        SystemAudioOutputMonitorService *outputMonitor = nullptr;
        // Hands a committed match on.
        std::function<void(const Match &)> trigger;
        std::function<void()> recentMatchesChanged;
        // One detector event, with the detector's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    static constexpr int recentMatchLimit = 5;

    WakeWordMatchCommitter(Peers peers, SettingsStore &settings, Clock &clock);
    ~WakeWordMatchCommitter() override;

    // Holds `candidate` and runs the generation gate on it.
    void holdTextCandidate(const PendingTextCandidate &candidate);
    // A text lane's match from `generation`: arbitrated against the acoustic lane, then held.
    void scheduleTextWakeWordCommit(const Match &match, const WakeWordTextProducerGeneration &generation);
    // Lets the held candidate of `generation` commit though its lane re-arms right after.
    void admitPendingCandidateForIntentionalHandoff(const WakeWordTextProducerGeneration &generation);
    void commitAcousticMatch(float score, const QString &setupID);
    void commitSecondLanguageMatch(const SecondLanguageWakeProducer::Candidate &candidate,
                                   const std::optional<QDateTime> &audioStartedAt, const QString &setupID);
    // A producer generation became active, or went: a candidate held for it is judged again.
    void producerActivated(const WakeWordTextProducerGeneration &generation);
    void producerCancelled(const WakeWordTextProducerGeneration &generation);
    // Forgets the held candidate, as a stop does.
    void dropPendingCandidate();

    [[nodiscard]] bool withinDebounce() const;
    [[nodiscard]] int speechFireCount() const { return m_speechFireCount; }
    [[nodiscard]] int acousticFireCount() const { return m_acousticFireCount; }
    [[nodiscard]] QString lastFirePath() const { return m_lastFirePath; }
    [[nodiscard]] QList<RecentMatch> recentMatches() const { return m_recentMatches; }

private:
    void attemptPendingTextCandidate(const QUuid &id);
    void commitTextCandidate(const PendingTextCandidate &candidate);
    // Outside the debounce: stamps the fire, its path and the recent match, and answers true.
    bool claimFire(const QString &firePath, const QString &word, const QString &recentPath);
    void noteReplayAdvisory(const QDateTime &detectedAt, const QString &setupID, Match::Origin origin);
    void appendRecentMatch(const QString &word, const QString &path);
    void cancelTimer(std::optional<Clock::TimerId> &timer);
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra = {});
    void log(const QString &step, const QString &message, const QVariantMap &extra = {});

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::optional<PendingTextCandidate> m_pendingTextCandidate;
    std::optional<Clock::TimerId> m_pendingTextFireTask;
    QDateTime m_lastFiredAt;
    int m_speechFireCount = 0;
    int m_acousticFireCount = 0;
    QString m_lastFirePath;
    QList<RecentMatch> m_recentMatches;
};
