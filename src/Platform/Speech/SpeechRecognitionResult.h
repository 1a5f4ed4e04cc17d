// One transcript a recognition task reports: the whole text heard since the task began and its
// words with their confidence (0 while the words are still a partial guess).
#pragma once

#include <QList>
#include <QString>

struct SpeechSegment {
    QString substring;
    float confidence = 0;
};

struct SpeechRecognitionResult {
    QString formattedString;
    QList<SpeechSegment> segments;
};
