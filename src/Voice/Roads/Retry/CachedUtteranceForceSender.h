// Runs a cached utterance that the owner-voice gate dropped through hands-free dictation again,
// with the voice and sound gates skipped.
#pragma once

#include <QString>
#include <QUrl>

class CachedUtteranceForceSender
{
public:
    virtual ~CachedUtteranceForceSender() = default;

    // Returns once the re-run has started; it reports its own outcome.
    virtual void forceSendCachedUtterance(const QUrl &audioURL, const QString &host) = 0;

protected:
    CachedUtteranceForceSender() = default;
    CachedUtteranceForceSender(const CachedUtteranceForceSender &) = default;
    CachedUtteranceForceSender &operator=(const CachedUtteranceForceSender &) = default;
};
