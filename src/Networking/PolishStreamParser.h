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
    // The chunks completed by `bytes`, in order. After a done or error chunk every later byte
    // is ignored.
    [[nodiscard]] QList<PolishStreamChunk> feed(const QByteArray &bytes);
    [[nodiscard]] bool isFinished() const { return m_finished; }

    // One event's data to a chunk; none for undecodable JSON, an unknown type or a delta without text.
    [[nodiscard]] static std::optional<PolishStreamChunk> parseEvent(const QString &data);

private:
    void handleLine(const QString &line, QList<PolishStreamChunk> &out);

    QByteArray m_leftover;
    QString m_data;
    bool m_finished = false;
};
