// Splits one fuzzer input into the several choices a target needs: small numbers from the
// front, then the rest as the document under test. An exhausted input reads as zeros.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    [[nodiscard]] bool atEnd() const { return m_position >= m_size; }
    [[nodiscard]] size_t remaining() const { return m_size - m_position; }

    [[nodiscard]] quint8 takeByte() { return atEnd() ? 0 : m_data[m_position++]; }
    [[nodiscard]] quint16 takeUInt16() { return quint16(takeByte() | (quint16(takeByte()) << 8)); }
    [[nodiscard]] quint32 takeUInt32() { return takeUInt16() | (quint32(takeUInt16()) << 16); }
    [[nodiscard]] quint64 takeUInt64() { return takeUInt32() | (quint64(takeUInt32()) << 32); }
    // One of `count` choices (count > 0).
    [[nodiscard]] quint32 takeChoice(quint32 count) { return takeByte() % count; }

    // The bytes up to the next `separator` (dropped) or the end: lets one input carry several
    // fields without the fuzzer learning a length encoding.
    [[nodiscard]] QByteArray takeField(char separator = '\0')
    {
        size_t end = m_position;
        while (end < m_size && m_data[end] != uint8_t(separator))
            ++end;
        QByteArray field(reinterpret_cast<const char *>(m_data + m_position), qsizetype(end - m_position));
        m_position = end < m_size ? end + 1 : end;
        return field;
    }
    [[nodiscard]] QString takeTextField(char separator = '\0') { return QString::fromUtf8(takeField(separator)); }

    [[nodiscard]] QByteArray takeRest()
    {
        QByteArray rest(reinterpret_cast<const char *>(m_data + m_position), qsizetype(m_size - m_position));
        m_position = m_size;
        return rest;
    }
    [[nodiscard]] QString takeRestAsText() { return QString::fromUtf8(takeRest()); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
};
