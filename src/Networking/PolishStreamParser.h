// Cuts the bytes of a server-sent event stream into lines and events, and events into polish
// chunks. One per transfer; bytes may arrive split anywhere, even inside a character.
#pragma once

#include "Networking/PolishStreamChunk.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class PolishStreamParser
{
public:
    // A stream is text of one dictation: past these it is no answer of ours, and it ends with an
    // error chunk ("stream_too_large") instead of filling the memory.
    static constexpr qsizetype kMaxLineBytes = 1 << 20;
    static constexpr qsizetype kMaxEventCharacters = 1 << 20;
    static constexpr qsizetype kMaxStreamBytes = 8 << 20;

    // The chunks completed by `bytes`, in order. After a done or error chunk every later byte
    // is ignored.
    [[nodiscard]] QList<PolishStreamChunk> feed(const QByteArray &bytes);
    [[nodiscard]] bool isFinished() const { return m_finished; }

    // One event's data to a chunk; none for undecodable JSON, an unknown type or a delta without text.
    [[nodiscard]] static std::optional<PolishStreamChunk> parseEvent(const QString &data);

private:
    void handleLine(const QString &line, QList<PolishStreamChunk> &out);
    void endTooLarge(QList<PolishStreamChunk> &out);

    QByteArray m_leftover;
    // How much of `m_leftover` is known to hold no line feed: a long line is searched once.
    qsizetype m_scanned = 0;
    qsizetype m_received = 0;
    QString m_data;
    bool m_finished = false;
};
