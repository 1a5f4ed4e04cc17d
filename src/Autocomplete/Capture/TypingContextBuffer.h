// What the user typed lately, one rolling buffer per application: the context a suggestion
// continues. Lengths count user-perceived characters; a buffer idle too long is forgotten.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

class Clock;

class TypingContextBuffer
{
public:
    static constexpr qint64 kMinChars = 50;
    static constexpr qint64 kMaxChars = 2000;
    static constexpr qint64 kIdleTimeoutSeconds = 30;

    // `maxChars` is held to 50...2000.
    TypingContextBuffer(qint64 maxChars, Clock &clock);

    [[nodiscard]] qint64 maxChars() const { return m_maxChars; }
    // "" when no application receives text.
    [[nodiscard]] const QString &activeApplicationID() const { return m_activeApplicationID; }

    // "" leaves no application active and keeps every buffer. Otherwise the application's buffer
    // (a new empty one if needed) becomes active, and buffers idle past the time-out are dropped,
    // the active one included.
    void setActiveApp(const QString &applicationID);
    // Appends to the active buffer, keeping its last maxChars characters; false (nothing stored)
    // without an active application or for empty text.
    bool appendString(const QString &text);
    // Removes the active buffer's last character, if it has one.
    void applyBackspace();
    [[nodiscard]] QString currentContext() const;
    void clearAll();

private:
    struct Buffer {
        QString contents;
        QDateTime lastActivityAt;
    };

    Clock &m_clock;
    qint64 m_maxChars;
    QHash<QString, Buffer> m_buffers;
    QString m_activeApplicationID;
};
