/*
 * Turns raw response bytes into polish chunks in three stages: feed cuts the bytes into lines,
 * handleLine gathers the data lines of one event, and parseEvent reads the gathered JSON once a
 * blank line closes the event. Unfinished lines and events wait in members between calls, so the
 * bytes must be fed in arrival order. A done or error chunk or a crossed size limit sets
 * m_finished, which stops the line loop as well as later calls.
 */
#include "Networking/PolishStreamParser.h"

#include "Networking/BackendJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

QList<PolishStreamChunk> PolishStreamParser::feed(const QByteArray &bytes)
{
    QList<PolishStreamChunk> out;
    if (m_finished)
        return out;
    m_received += bytes.size();
    if (m_received > kMaxStreamBytes) {
        endTooLarge(out);
        return out;
    }
    m_leftover.append(bytes);
    // Lines end at a line feed only; cutting on bytes keeps a split character whole.
    qsizetype start = 0;
    qsizetype end;
    // Bytes before m_scanned were searched by an earlier call. That matters for the first line
    // only: its line feed lies at or past m_scanned, so start is beyond it from then on.
    while (!m_finished && (end = m_leftover.indexOf('\n', std::max(start, m_scanned))) >= 0) {
        QByteArrayView line(m_leftover.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = end + 1;
        if (line.size() > kMaxLineBytes) {
            endTooLarge(out);
            break;
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(line);
        // A line that is not UTF-8 counts as a blank line.
        if (decoder.hasError())
            text.clear();
        handleLine(text, out);
    }
    // The unfinished tail is measured too, or a line that never ends would be buffered up to the
    // stream limit.
    if (!m_finished && m_leftover.size() - start > kMaxLineBytes)
        endTooLarge(out);
    if (m_finished) {
        m_leftover.clear();
        m_scanned = 0;
    } else {
        // Keeps only the tail after the last line feed; the loop has just searched all of it.
        m_leftover.remove(0, start);
        m_scanned = m_leftover.size();
    }
    return out;
}

void PolishStreamParser::endTooLarge(QList<PolishStreamChunk> &out)
{
    out.append(PolishStreamChunk::error(u"The polish stream exceeded its size limit"_s, u"stream_too_large"_s));
    m_finished = true;
    m_data.clear();
}

void PolishStreamParser::handleLine(const QString &line, QList<PolishStreamChunk> &out)
{
    if (line.isEmpty()) {
        if (m_data.isEmpty())
            return;
        // An event that yields no chunk is dropped, and the stream goes on.
        if (auto chunk = parseEvent(m_data)) {
            out.append(*chunk);
            m_finished = chunk->isFinal();
        }
        m_data.clear();
        return;
    }
    if (!line.startsWith(u"data:"_s))
        return;
    QString payload = line.mid(5);
    // One space after the colon belongs to the framing; any further ones are data.
    if (payload.startsWith(u' '))
        payload.remove(0, 1);
    // Several data lines of one event are joined by line feeds.
    if (m_data.isEmpty())
        m_data = payload;
    else
        m_data += u'\n' + payload;
    if (m_data.size() > kMaxEventCharacters)
        endTooLarge(out);
}

std::optional<PolishStreamChunk> PolishStreamParser::parseEvent(const QString &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject event = document.object();
    // All members are read before the type is looked at, so a JsonDecodeError from any of these
    // reads discards the whole event.
    try {
        const QString type = BackendJson::requireString(event, u"type"_s);
        const auto text = BackendJson::optionalString(event, u"text"_s);
        const auto fullText = BackendJson::optionalString(event, u"fullText"_s);
        const auto language = BackendJson::optionalString(event, u"detectedLanguage"_s);
        const auto alternatives = BackendJson::optionalStringList(event, u"alternatives"_s);
        const auto message = BackendJson::optionalString(event, u"message"_s);
        const auto code = BackendJson::optionalString(event, u"code"_s);
        if (type == u"delta"_s && text)
            return PolishStreamChunk::delta(*text);
        if (type == u"done"_s)
            return PolishStreamChunk::done(fullText.value_or(QString()), language, alternatives.value_or(QStringList()));
        if (type == u"error"_s)
            return PolishStreamChunk::error(message.value_or(u"Unknown stream error"_s), code);
    } catch (const JsonDecodeError &) {
    }
    return std::nullopt;
}
