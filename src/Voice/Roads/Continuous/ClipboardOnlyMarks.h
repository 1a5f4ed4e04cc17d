// Which always-on captures must go to the clipboard because the focus moved away from their host:
// the marks in the capture ledger and on the queued utterances, set and lifted per host, and let
// go of once their captures are gone. The capture being recorded counts with its host.
#pragma once

#include <QSet>
#include <QString>

#include <functional>

class CaptureLedger;
class PendingUtteranceQueue;

class ClipboardOnlyMarks
{
public:
    // The capture being recorded, as the marks see it.
    struct CurrentCapture {
        bool capturing = false;
        // 0 when none is numbered.
        quint64 id = 0;
        // The host of the last capture begun, also after it ended.
        QString host;
    };

    ClipboardOnlyMarks(CaptureLedger &ledger, PendingUtteranceQueue &queue,
                       std::function<CurrentCapture()> currentCapture);

    // Every capture number still alive: processed, delivered or being recorded.
    [[nodiscard]] QSet<quint64> aliveCaptureIDs() const;
    // The host of the last capture, or else of the queue.
    void markCurrentHost();
    void mark(const QString &host);
    void restore(const QString &host);
    void clear();
    // Lets go of the marks of captures neither alive nor queued.
    void prune();
    // Some capture or queued utterance is marked.
    [[nodiscard]] bool any() const;

private:
    [[nodiscard]] QSet<quint64> captureIDsOf(const QString &host) const;

    CaptureLedger &m_ledger;
    PendingUtteranceQueue &m_queue;
    std::function<CurrentCapture()> m_currentCapture;
};
