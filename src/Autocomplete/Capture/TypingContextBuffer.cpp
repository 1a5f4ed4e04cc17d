#include "Autocomplete/Capture/TypingContextBuffer.h"

#include "Core/Clock.h"
#include "Core/GraphemeText.h"

#include <QStringList>

TypingContextBuffer::TypingContextBuffer(qint64 maxChars, Clock &clock)
    : m_clock(clock)
    , m_maxChars(qBound(kMinChars, maxChars, kMaxChars))
{
}

void TypingContextBuffer::setActiveApp(const QString &applicationID)
{
    if (applicationID.isEmpty()) {
        m_activeApplicationID.clear();
        return;
    }
    const QDateTime now = m_clock.now();
    m_activeApplicationID = applicationID;
    if (!m_buffers.contains(applicationID))
        m_buffers.insert(applicationID, Buffer{{}, now});
    const QDateTime oldestKept = now.addSecs(-kIdleTimeoutSeconds);
    m_buffers.removeIf([&](const auto &entry) { return entry.value().lastActivityAt < oldestKept; });
}

bool TypingContextBuffer::appendString(const QString &text)
{
    if (m_activeApplicationID.isEmpty() || text.isEmpty())
        return false;
    Buffer buffer = m_buffers.value(m_activeApplicationID);
    buffer.contents += text;
    buffer.lastActivityAt = m_clock.now();
    const QStringList clusters = GraphemeText::clusters(buffer.contents);
    if (clusters.size() > m_maxChars)
        buffer.contents = clusters.mid(clusters.size() - m_maxChars).join(QString());
    m_buffers.insert(m_activeApplicationID, buffer);
    return true;
}

void TypingContextBuffer::applyBackspace()
{
    const auto found = m_buffers.find(m_activeApplicationID);
    if (m_activeApplicationID.isEmpty() || found == m_buffers.end() || found->contents.isEmpty())
        return;
    QStringList clusters = GraphemeText::clusters(found->contents);
    clusters.removeLast();
    found->contents = clusters.join(QString());
    found->lastActivityAt = m_clock.now();
}

QString TypingContextBuffer::currentContext() const
{
    if (m_activeApplicationID.isEmpty())
        return {};
    return m_buffers.value(m_activeApplicationID).contents;
}

void TypingContextBuffer::clearAll()
{
    m_buffers.clear();
    m_activeApplicationID.clear();
}
