// One flush's batch of always-on utterances and what is derived from it once, before the router,
// the polish and the delivery read it: the joined text, the target host and the totals.
#pragma once

#include "Voice/Roads/Continuous/PendingUtterance.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct FlushBatch {
    // Queue order, which is the order of transcription, not always the order of speech.
    QList<PendingUtterance> utterances;
    // Each transcript trimmed, blank ones left out, joined with one space.
    QString joined;
    // The host of the first utterance names the target of the whole batch.
    QString host;
    // And the window it began in.
    TargetWindow window;
    double totalAudioSeconds = 0;
    double cosineSum = 0;
    // Of the last utterance that has one.
    std::optional<QString> language;
    // Capture numbers other than 0.
    QSet<quint64> captureIDs;
    // At the flush's start: some utterance of the batch had to go to the clipboard.
    bool forcedClipboard = false;
    // Not forced, and the host is another application than this one.
    bool externalPaste = false;

    [[nodiscard]] int stitchCount() const { return int(utterances.size()); }

    // The derived values of `utterances`; forcedClipboard and externalPaste are the caller's.
    [[nodiscard]] static FlushBatch of(QList<PendingUtterance> utterances)
    {
        FlushBatch batch;
        QStringList parts;
        for (const PendingUtterance &utterance : utterances) {
            const QString trimmed = utterance.text.trimmed();
            if (!trimmed.isEmpty())
                parts.append(trimmed);
            batch.totalAudioSeconds += utterance.durationSeconds;
            batch.cosineSum += utterance.verification ? utterance.verification->cosine : 0.0;
            if (utterance.language)
                batch.language = utterance.language;
            if (utterance.captureID != 0)
                batch.captureIDs.insert(utterance.captureID);
        }
        batch.joined = parts.join(u' ');
        if (!utterances.isEmpty()) {
            batch.host = utterances.constFirst().host;
            batch.window = utterances.constFirst().window;
        }
        batch.utterances = std::move(utterances);
        return batch;
    }
};
