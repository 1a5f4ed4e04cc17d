// What the island shows: one of thirteen states with its payload, its log and animation key, and
// the colour of the glow around the pill.
#pragma once

#include "DynamicIsland/IslandModels.h"

#include <QColor>
#include <QMetaType>
#include <QString>

#include <optional>

class IslandState
{
public:
    enum class Kind {
        alwaysOnArmed,
        paused,
        listening,
        thinking,
        answer,
        pasteFailed,
        editingPolish,
        error,
        notRecognized,
        micAdvisory,
        idle,
        hovered,
        warming,
    };

    IslandState() = default; // idle

    [[nodiscard]] static IslandState alwaysOnArmed(float level);
    [[nodiscard]] static IslandState paused(const QString &message);
    [[nodiscard]] static IslandState listening(double elapsed, float level, const std::optional<QString> &partial);
    [[nodiscard]] static IslandState thinking(const QString &label, const std::optional<QString> &streamingText);
    [[nodiscard]] static IslandState answer(const QString &text, const QString &meta);
    [[nodiscard]] static IslandState pasteFailed(const QString &text);
    [[nodiscard]] static IslandState editingPolish(const PolishEditDraft &draft);
    [[nodiscard]] static IslandState error(const QString &message);
    [[nodiscard]] static IslandState notRecognized(const QString &message);
    [[nodiscard]] static IslandState micAdvisory(const QString &headline, const std::optional<QString> &actionLabel);
    [[nodiscard]] static IslandState idle() { return {}; }
    [[nodiscard]] static IslandState hovered();
    [[nodiscard]] static IslandState warming();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool is(Kind kind) const { return m_kind == kind; }

    // Level of alwaysOnArmed and listening.
    [[nodiscard]] float level() const { return m_level; }
    [[nodiscard]] double elapsed() const { return m_elapsed; }
    // Partial transcript of listening, streamed text of thinking.
    [[nodiscard]] std::optional<QString> partial() const { return m_optionalText; }
    [[nodiscard]] std::optional<QString> streamingText() const { return m_optionalText; }
    // Message of paused, error and notRecognized; label of thinking; text of answer and
    // pasteFailed; headline of micAdvisory.
    [[nodiscard]] QString text() const { return m_text; }
    // Caption line of answer.
    [[nodiscard]] QString meta() const { return m_meta; }
    [[nodiscard]] std::optional<QString> actionLabel() const { return m_optionalText; }
    [[nodiscard]] const PolishEditDraft &draft() const { return m_draft; }

    // The case's name; the editor adds its step: "editingPolish.tone".
    [[nodiscard]] QString transitionKey() const;
    // None for idle and hovered.
    [[nodiscard]] std::optional<QColor> glow() const;

    friend bool operator==(const IslandState &, const IslandState &) = default;

private:
    Kind m_kind = Kind::idle;
    float m_level = 0;
    double m_elapsed = 0;
    QString m_text;
    QString m_meta;
    std::optional<QString> m_optionalText;
    PolishEditDraft m_draft;
};

Q_DECLARE_METATYPE(IslandState)
