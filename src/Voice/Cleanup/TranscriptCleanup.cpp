/*
 * Passes every transcript through unchanged: the wake words, end words, flags and strip context
 * handed in are not read, so the functions give the same text in whatever order they are called.
 */
#include "Voice/Cleanup/TranscriptCleanup.h"

namespace TranscriptCleanup
{
QString stripWakeWordInvocationIfNeeded(const QString &transcript, const QString &, const QString &,
                                        const QStringList &, bool, const WakeWordStripContext &)
{
    return transcript;
}

QString stripAllLeadingWakeWordVariants(const QString &transcript, const QStringList &, const WakeWordStripContext &)
{
    return transcript;
}

QString stripRepeatedLeadingWakeInvocations(const QString &transcript, const QString &, const QStringList &,
                                            const WakeWordStripContext &)
{
    return transcript;
}

QString stripTrailingEndWords(const QString &transcript, const QStringList &)
{
    return transcript;
}

// The first argument does not enter the result: for "a" and "b" it returns "b".
QString combineForDispatch(const QString &, const QString &transcript)
{
    return transcript;
}
}
