#include "Voice/Listening/EndWord/EndWordMatching.h"

using namespace Qt::StringLiterals;

namespace
{
bool isTrimmed(QChar c)
{
    return c == u' ' || c == u',' || c == u'.' || c == u'!' || c == u'?' || c == QChar(0x2026);
}
}

std::optional<QString> EndWordMatching::match(const QString &transcript, const QStringList &endWords,
                                              float lastSegmentConfidence, float gate)
{
    qsizetype begin = 0;
    qsizetype end = transcript.size();
    while (begin < end && isTrimmed(transcript.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(transcript.at(end - 1)))
        --end;
    const QString trimmed = transcript.mid(begin, end - begin).toLower();
    for (const QString &endWord : endWords) {
        const QString word = endWord.toLower();
        if (trimmed != word && !trimmed.endsWith(u' ' + word))
            continue;
        if (lastSegmentConfidence >= gate)
            return word;
    }
    return std::nullopt;
}
