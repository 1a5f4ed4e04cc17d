#include "Networking/HttpResponseParser.h"

#include <algorithm>
#include <optional>

namespace
{
// A chunk-size line is a hexadecimal number and perhaps extensions; nothing legitimate is longer.
constexpr qsizetype kMaxChunkLineBytes = 1024;

bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The size of a chunk-size line ("1a", "1a;name=value", "1a ;name"): hexadecimal digits only,
// as a strict server reads them, with no sign, prefix or leading space. None when the line is
// not one.
std::optional<qint64> chunkSize(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && isHexDigit(line.at(end)))
        ++end;
    // Fifteen digits still fit; more would overflow, and no chunk of ours is that large.
    if (end == 0 || end > 15)
        return std::nullopt;
    // Only optional white space may stand between the size and its extensions.
    qsizetype next = end;
    while (next < line.size() && (line.at(next) == ' ' || line.at(next) == '\t'))
        ++next;
    if (next < line.size() && line.at(next) != ';')
        return std::nullopt;
    return line.first(end).toLongLong(nullptr, 16);
}
}

HttpResponseParser::HttpResponseParser(qint64 maxBodyBytes, bool bodyless)
    : m_maxBodyBytes(maxBodyBytes)
    , m_bodyless(bodyless)
{
}

HttpResponseParser::State HttpResponseParser::feed(QByteArrayView bytes)
{
    if (m_state != State::Incomplete || bytes.isEmpty())
        return m_state;
    m_started = true;
    m_buffer.append(bytes);
    parse();
    // What was read is dropped once per feed, not once per line.
    if (m_position > 0) {
        m_buffer.remove(0, m_position);
        m_scanned = std::max<qsizetype>(0, m_scanned - m_position);
        m_position = 0;
    }
    return m_state;
}

HttpResponseParser::State HttpResponseParser::finishAtClose()
{
    if (m_state == State::Incomplete && m_stage == Stage::UntilClose) {
        m_stage = Stage::Done;
        m_state = State::Complete;
    }
    return m_state;
}

bool HttpResponseParser::keepsAlive() const
{
    if (m_state != State::Complete || m_closeDelimited || m_position < m_buffer.size())
        return false;
    const QList<QByteArray> connection = headerTokens("Connection");
    return m_http10 ? connection.contains("keep-alive") : !connection.contains("close");
}

bool HttpResponseParser::takeLine(QByteArray &line)
{
    const bool inHead = m_stage == Stage::StatusLine || m_stage == Stage::Headers || m_stage == Stage::Trailers;
    // A line that arrives in many pieces is searched once, not from its start at every piece.
    const qsizetype end = m_buffer.indexOf('\n', std::max(m_position, m_scanned));
    if (end < 0) {
        m_scanned = m_buffer.size();
        // A line that never ends must not grow the buffer without bound.
        const qsizetype pending = m_buffer.size() - m_position;
        if ((inHead && m_headerBytes + pending > kMaxHeaderBytes) || (!inHead && pending > kMaxChunkLineBytes))
            fail();
        return false;
    }
    const qsizetype length = end + 1 - m_position;
    if (inHead) {
        m_headerBytes += length;
        if (m_headerBytes > kMaxHeaderBytes) {
            fail();
            return false;
        }
    } else if (length - 1 > kMaxChunkLineBytes) {
        // The same limit whether the line came in one read or in many.
        fail();
        return false;
    }
    m_scanned = 0;
    line = m_buffer.mid(m_position, length - 1);
    if (line.endsWith('\r'))
        line.chop(1);
    m_position = end + 1;
    return true;
}

bool HttpResponseParser::readStatusLine(const QByteArray &line)
{
    // "HTTP/1.1 200 OK"; the reason phrase may be empty or missing.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || line.at(8) != ' ')
        return false;
    if (line.at(7) != '0' && line.at(7) != '1')
        return false;
    const QByteArrayView code = QByteArrayView(line).sliced(9, 3);
    if (!isDigits(code) || code.at(0) == '0' || (line.size() > 12 && line.at(12) != ' '))
        return false;
    m_http10 = line.at(7) == '0';
    m_status = code.toInt();
    return true;
}

bool HttpResponseParser::readHeaderLine(const QByteArray &line)
{
    // A folded continuation line is obsolete and a known smuggling vector: refused.
    if (line.startsWith(' ') || line.startsWith('\t'))
        return false;
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArray name = line.left(colon);
    if (name.contains(' ') || name.contains('\t'))
        return false;
    m_headers.append({name, line.mid(colon + 1).trimmed()});
    return true;
}

QList<QByteArray> HttpResponseParser::headerTokens(const QByteArray &name) const
{
    QList<QByteArray> tokens;
    for (const auto &[key, value] : m_headers) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray &token : value.split(','))
            tokens.append(token.trimmed().toLower());
    }
    return tokens;
}

bool HttpResponseParser::startBody()
{
    if (m_bodyless || m_status == 204 || m_status == 304) {
        m_stage = Stage::Done;
        return true;
    }
    // A transfer coding wins over any length; only chunked says where the body ends.
    const QList<QByteArray> codings = headerTokens("Transfer-Encoding");
    if (!codings.isEmpty()) {
        if (codings.last() == "chunked") {
            m_stage = Stage::ChunkSize;
        } else {
            m_stage = Stage::UntilClose;
            m_closeDelimited = true;
        }
        return true;
    }
    const QList<QByteArray> lengths = headerTokens("Content-Length");
    if (lengths.isEmpty()) {
        m_stage = Stage::UntilClose;
        m_closeDelimited = true;
        return true;
    }
    // Several lengths are only acceptable when they agree.
    for (const QByteArray &length : lengths) {
        if (!isDigits(length) || length != lengths.first())
            return false;
    }
    bool ok = false;
    m_remaining = lengths.first().toLongLong(&ok);
    if (!ok || m_remaining > m_maxBodyBytes)
        return false;
    m_stage = m_remaining == 0 ? Stage::Done : Stage::FixedBody;
    return true;
}

bool HttpResponseParser::appendBody(qsizetype count)
{
    if (m_body.size() + count > m_maxBodyBytes)
        return false;
    m_body.append(QByteArrayView(m_buffer).sliced(m_position, count));
    m_position += count;
    return true;
}

void HttpResponseParser::parse()
{
    QByteArray line;
    while (m_state == State::Incomplete) {
        const qsizetype available = m_buffer.size() - m_position;
        switch (m_stage) {
        case Stage::StatusLine:
            if (!takeLine(line))
                return;
            if (!readStatusLine(line))
                fail();
            else
                m_stage = Stage::Headers;
            break;
        case Stage::Headers:
            if (!takeLine(line))
                return;
            if (!line.isEmpty()) {
                if (!readHeaderLine(line))
                    fail();
            } else if (m_status == 101) {
                // Nothing here asks to switch protocols.
                fail();
            } else if (m_status < 200) {
                // An interim answer: the real one follows.
                m_headers.clear();
                m_stage = Stage::StatusLine;
            } else if (!startBody()) {
                fail();
            }
            break;
        case Stage::FixedBody:
        case Stage::ChunkData: {
            if (available == 0)
                return;
            const qsizetype count = qsizetype(std::min<qint64>(available, m_remaining));
            if (!appendBody(count)) {
                fail();
                break;
            }
            m_remaining -= count;
            if (m_remaining == 0)
                m_stage = m_stage == Stage::FixedBody ? Stage::Done : Stage::ChunkDataEnd;
            break;
        }
        case Stage::ChunkDataEnd:
            if (!takeLine(line))
                return;
            if (!line.isEmpty())
                fail();
            else
                m_stage = Stage::ChunkSize;
            break;
        case Stage::ChunkSize: {
            if (!takeLine(line))
                return;
            const std::optional<qint64> size = chunkSize(line);
            if (!size || m_body.size() + *size > m_maxBodyBytes) {
                fail();
                break;
            }
            m_remaining = *size;
            m_stage = *size == 0 ? Stage::Trailers : Stage::ChunkData;
            break;
        }
        case Stage::Trailers:
            if (!takeLine(line))
                return;
            if (line.isEmpty())
                m_stage = Stage::Done;
            break;
        case Stage::UntilClose:
            if (available == 0)
                return;
            if (!appendBody(available))
                fail();
            break;
        case Stage::Done:
            m_state = State::Complete;
            break;
        }
    }
}
