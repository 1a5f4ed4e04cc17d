#include "Voice/Roads/Delivery/DictationWordCount.h"

qint64 DictationWordCount::words(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
}
