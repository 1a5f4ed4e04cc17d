// One event of a suggestion stream, and the reading of one line of the server's event stream.
#pragma once

#include <QString>

#include <optional>

struct AutocompleteEvent {
    enum class Kind {
        // The next piece of text of the alternative numbered `index`.
        alternativeToken,
        // The server or the transport failed; the stream ends after it.
        error,
        // The server finished; the stream ends after it.
        done,
    };

    Kind kind = Kind::done;
    int index = 0;
    // The token, or the error's message.
    QString text;

    [[nodiscard]] static AutocompleteEvent alternativeToken(int index, const QString &token);
    [[nodiscard]] static AutocompleteEvent failure(const QString &message);
    [[nodiscard]] static AutocompleteEvent finished();
    [[nodiscard]] bool endsStream() const { return kind != Kind::alternativeToken; }

    // "data: " and one JSON object of type "alt", "done" or "error"; every other line carries
    // nothing ("data:" without its space, comments, other fields, unknown types).
    [[nodiscard]] static std::optional<AutocompleteEvent> parseLine(const QString &line);

    friend bool operator==(const AutocompleteEvent &, const AutocompleteEvent &) = default;
};
