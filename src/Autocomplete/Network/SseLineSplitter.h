// Cuts the bytes of an event stream into lines at a line feed, a carriage return or both
// together, however the bytes arrive; each line is decoded as UTF-8 once it is whole.
#pragma once

#include <QByteArray>
#include <QStringList>

class SseLineSplitter
{
public:
    // The lines `bytes` completes, in order.
    [[nodiscard]] QStringList feed(const QByteArray &bytes);
    // The last line when the body ended without a line break after it.
    [[nodiscard]] QStringList finish();

private:
    QByteArray m_pending;
    // A carriage return ended the last line: a line feed right after it belongs to it.
    bool m_afterCarriageReturn = false;
};
