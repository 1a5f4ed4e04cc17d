/*
 * Wraps the lifecycle sets so that the detector hears of changes and the revision moves with the
 * active set. The methods that change the sets copy the active set first and compare it
 * afterwards, so a call that leaves it as it was does not raise the revision. The revision is
 * settled before any peer is called, so a peer that reads it from its callback sees the new value.
 */
#include "Voice/Listening/WakeWord/WakeWordTextProducers.h"

#include <QUuid>

using namespace Qt::StringLiterals;

WakeWordTextProducers::WakeWordTextProducers(Peers peers)
    : m_peers(std::move(peers))
{
}

WakeWordTextProducerGeneration WakeWordTextProducers::begin(const QString &setupID)
{
    const WakeWordTextProducerGeneration generation{setupID, QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                    WakeWordTextProducerLane::speechRecognizer};
    // The fresh UUID is in neither set, so starting a producer leaves the revision alone.
    const auto before = m_lifecycle.active;
    m_lifecycle.begin(generation);
    noteActiveSetChange(before);
    m_peers.refreshPublishedLaneState();
    return generation;
}

void WakeWordTextProducers::activate(const WakeWordTextProducerGeneration &generation)
{
    const auto before = m_lifecycle.active;
    const std::optional<QString> setupID = m_peers.activeSetupID();
    // The setup is tested first, so a generation of another setup never enters the active set.
    // Activate a generation once: on a second call it is no longer installing, and the branch
    // below takes it out of the active set.
    if (!setupID || *setupID != generation.setupID || !m_lifecycle.activate(generation)) {
        m_lifecycle.cancel(generation);
        noteActiveSetChange(before);
        return;
    }
    noteActiveSetChange(before);
    m_peers.refreshPublishedLaneState();
    m_peers.activated(generation);
    m_peers.log(u"wake_text_producer_ready"_s, u"Wake-word text producer generation activated"_s, EventKind::perfStep,
                {{u"setup_id"_s, generation.setupID},
                 {u"generation_id"_s, generation.generationID},
                 {u"lane"_s, laneLabel(generation.lane)},
                 {u"active_producers"_s, m_lifecycle.active.size()}});
}

void WakeWordTextProducers::cancel(const WakeWordTextProducerGeneration &generation)
{
    const auto before = m_lifecycle.active;
    m_lifecycle.cancel(generation);
    noteActiveSetChange(before);
    m_peers.refreshPublishedLaneState();
    m_peers.cancelled(generation);
}

void WakeWordTextProducers::reset()
{
    // Unlike cancel, this calls no peer.
    const auto before = m_lifecycle.active;
    m_lifecycle.reset();
    noteActiveSetChange(before);
}

void WakeWordTextProducers::noteActiveSetChange(const QSet<WakeWordTextProducerGeneration> &before)
{
    if (m_lifecycle.active != before)
        ++m_revision;
}
