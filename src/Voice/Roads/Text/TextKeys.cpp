#include "Voice/Roads/Text/TextKeys.h"

using namespace Qt::StringLiterals;

QString TextKeys::normalised(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).trimmed();
}

quint64 TextKeys::fnvFold(const QString &text)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= static_cast<quint8>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

quint64 TextKeys::epochSeconds(const QDateTime &date)
{
    if (!date.isValid())
        return 0;
    // Integer division truncates toward zero, as the fingerprint wants.
    const qint64 seconds = date.toMSecsSinceEpoch() / 1000;
    return seconds < 0 ? 0 : static_cast<quint64>(seconds);
}

QRegularExpression TextKeys::wholeWordPattern(const QString &term)
{
    static const QString before = u"(?<![\\p{L}\\p{N}\\p{M}_])"_s;
    static const QString after = u"(?![\\p{L}\\p{N}\\p{M}_])"_s;
    const QString literal = QRegularExpression::escape(term.normalized(QString::NormalizationForm_C));
    return QRegularExpression(before + literal + after, QRegularExpression::CaseInsensitiveOption);
}
