// Grows the personal dictionary by itself: a name the polish wrote but the transcript lacked is
// learned when it turns up again within a day.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

class Clock;
class ModelContainer;

class DictionaryAutoLearnService
{
public:
    // A first sighting is forgotten after this long.
    static constexpr qint64 PendingLifetimeSeconds = 86400;
    static constexpr qsizetype MaxPending = 500;

    DictionaryAutoLearnService(ModelContainer &container, Clock &clock);

    // After a delivered dictation: compares the raw transcript with the polished text. The store
    // is read only when the polish wrote a new name, and written when a pending name is seen again.
    void observe(const QString &transcript, const QString &polished);

private:
    struct Candidate {
        QDateTime firstSeenAt;
        QString term;
        QString replacement;
    };

    void pruneStaleCandidates();

    ModelContainer &m_container;
    Clock &m_clock;
    // Keyed by the lower-cased term; held in memory only.
    QHash<QString, Candidate> m_pendingCandidates;
};
