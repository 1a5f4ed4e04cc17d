/*
 * Unfinished bytes wait in m_pending from one feed to the next, and finish hands out the rest and
 * leaves the splitter ready for another stream.
 */
#include "Autocomplete/Network/SseLineSplitter.h"

QStringList SseLineSplitter::feed(const QByteArray &bytes)
{
    QStringList lines;
    for (const char byte : bytes) {
        // Fed "a\r" and then "\nb", this yields "a" once and no empty line.
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (byte == '\n')
                continue;
        }
        if (byte == '\n' || byte == '\r') {
            lines.append(QString::fromUtf8(m_pending));
            m_pending.clear();
            m_afterCarriageReturn = byte == '\r';
            continue;
        }
        m_pending.append(byte);
    }
    return lines;
}

QStringList SseLineSplitter::finish()
{
    m_afterCarriageReturn = false;
    if (m_pending.isEmpty())
        return {};
    QStringList last{QString::fromUtf8(m_pending)};
    m_pending.clear();
    return last;
}
