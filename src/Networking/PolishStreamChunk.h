// One event of a streamed polish: the next piece of text, the finished text, or the backend's error.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct PolishStreamChunk {
    enum class Kind { Delta, Done, Error };

    Kind kind = Kind::Delta;
    // Delta: the next piece. Done: the whole polished text. Error: the message.
    QString text;
    // Done only.
    std::optional<QString> detectedLanguage;
    QStringList alternatives;
    // Error only.
    std::optional<QString> code;

    [[nodiscard]] static PolishStreamChunk delta(const QString &text) { return {Kind::Delta, text, {}, {}, {}}; }
    [[nodiscard]] static PolishStreamChunk done(const QString &fullText, const std::optional<QString> &language,
                                                const QStringList &alternatives)
    {
        return {Kind::Done, fullText, language, alternatives, {}};
    }
    [[nodiscard]] static PolishStreamChunk error(const QString &message, const std::optional<QString> &code)
    {
        return {Kind::Error, message, {}, {}, code};
    }

    // Nothing follows a done or error event.
    [[nodiscard]] bool isFinal() const { return kind != Kind::Delta; }

    friend bool operator==(const PolishStreamChunk &, const PolishStreamChunk &) = default;
};
