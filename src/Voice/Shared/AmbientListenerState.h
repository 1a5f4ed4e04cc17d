// What the always-open ambient microphone is doing: idle, listening, or stopped on an error.
#pragma once

#include <QMetaType>
#include <QString>

class AmbientListenerState
{
public:
    enum class Kind { idle, listening, error };

    AmbientListenerState() = default;
    [[nodiscard]] static AmbientListenerState idle() { return {}; }
    [[nodiscard]] static AmbientListenerState listening() { return AmbientListenerState(Kind::listening, {}); }
    [[nodiscard]] static AmbientListenerState error(const QString &message)
    {
        return AmbientListenerState(Kind::error, message);
    }

    [[nodiscard]] Kind kind() const { return m_kind; }
    // Only for an error.
    [[nodiscard]] const QString &message() const { return m_message; }
    // "idle", "listening" or "error", as logs and diagnostics name it.
    [[nodiscard]] QString label() const
    {
        switch (m_kind) {
        case Kind::listening:
            return QStringLiteral("listening");
        case Kind::error:
            return QStringLiteral("error");
        case Kind::idle:
            break;
        }
        return QStringLiteral("idle");
    }

    friend bool operator==(const AmbientListenerState &, const AmbientListenerState &) = default;

private:
    AmbientListenerState(Kind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
    {
    }

    Kind m_kind = Kind::idle;
    QString m_message;
};

Q_DECLARE_METATYPE(AmbientListenerState)
