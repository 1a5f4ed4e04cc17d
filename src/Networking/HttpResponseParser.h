// Reads one HTTP/1.x answer as its bytes arrive: the status line, the headers and a body framed
// by its length, by chunks or by the end of the connection; interim 1xx answers are passed over.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

class HttpResponseParser
{
public:
    enum class State {
        Incomplete,
        Complete,
        // Not HTTP, framed inconsistently, or larger than allowed: the connection is unusable.
        Failed,
    };

    // The header block is capped on its own; `maxBodyBytes` caps the body however it is framed.
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;

    // `bodyless`: the answer to a HEAD request, which never has a body whatever its headers say.
    explicit HttpResponseParser(qint64 maxBodyBytes, bool bodyless = false);

    State feed(QByteArrayView bytes);
    // The connection ended: a body framed by the close is complete now, anything else is cut off.
    State finishAtClose();

    [[nodiscard]] State state() const { return m_state; }
    // Some byte of an answer has arrived.
    [[nodiscard]] bool hasStarted() const { return m_started; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const QList<QPair<QByteArray, QByteArray>> &headers() const { return m_headers; }
    [[nodiscard]] const QByteArray &body() const { return m_body; }
    // The server lets the connection carry another request after this answer.
    [[nodiscard]] bool keepsAlive() const;

private:
    enum class Stage { StatusLine, Headers, FixedBody, ChunkSize, ChunkData, ChunkDataEnd, Trailers, UntilClose, Done };

    // The next line without its line end, or false when it has not fully arrived.
    bool takeLine(QByteArray &line);
    void parse();
    bool readStatusLine(const QByteArray &line);
    bool readHeaderLine(const QByteArray &line);
    bool startBody();
    bool appendBody(qsizetype count);
    void fail() { m_state = State::Failed; }
    // The comma-separated tokens of every header of that name, lower-cased.
    [[nodiscard]] QList<QByteArray> headerTokens(const QByteArray &name) const;

    qint64 m_maxBodyBytes;
    bool m_bodyless;
    State m_state = State::Incomplete;
    Stage m_stage = Stage::StatusLine;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    // Where the search for the current line's end goes on.
    qsizetype m_scanned = 0;
    qsizetype m_headerBytes = 0;
    bool m_started = false;
    bool m_http10 = false;
    bool m_closeDelimited = false;
    int m_status = 0;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
    qint64 m_remaining = 0;
};
