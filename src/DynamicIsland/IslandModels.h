// The island's small value types: a polish-history step, the two-step polish editor's draft, a
// listen-mode pill, an answer-card button and a satellite (a round button beside the pill).
#pragma once

#include "Core/PolishIntensity.h"
#include "Core/PolishStyleSource.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct PolishStep {
    PolishStyleSource styleSource = PolishStyleSource::Tone;
    QString toneKey;
    QString text;

    friend bool operator==(const PolishStep &, const PolishStep &) = default;
};

enum class PolishEditStep { intensity, tone };

namespace PolishEditSteps
{
// "intensity", "tone".
[[nodiscard]] QString rawValue(PolishEditStep step);
[[nodiscard]] std::optional<PolishEditStep> fromRawValue(const QString &raw);
}

struct PolishEditDraft {
    PolishEditStep step = PolishEditStep::intensity;
    PolishIntensity intensity = PolishIntensity::Clean;
    PolishStyleSource polishStyleSource = PolishStyleSource::Tone;
    QString toneKey;
    QString customPrompt;
    QStringList sampleMessages;
    QString originalPolished;
    QString rawTranscript;
    QString hostBundleID;

    friend bool operator==(const PolishEditDraft &, const PolishEditDraft &) = default;
};

struct IslandModeOption {
    QString id;
    QString label;
    bool isSelected = false;

    friend bool operator==(const IslandModeOption &, const IslandModeOption &) = default;
};

struct AnswerAction {
    QString id;
    QString label;
    bool primary = false;

    friend bool operator==(const AnswerAction &, const AnswerAction &) = default;
};

// No equality of its own: it holds an action. Lists are compared by their signature instead.
struct Satellite {
    struct Kind {
        enum class Type { app, icon, symbol };
        Type type = Type::icon;
        // The badge text of an app, the glyph of an icon, the symbol name of a symbol.
        QString text;
        // The badge's colours; drawn by nobody, carried with the badge.
        QList<QColor> gradient;
        QColor tint;
        bool active = false;
        bool glow = false;

        [[nodiscard]] static Kind app(const QString &badge, const QList<QColor> &gradient);
        [[nodiscard]] static Kind icon(const QString &glyph, const QColor &tint, bool active, bool glow);
        [[nodiscard]] static Kind symbol(const QString &name, const QColor &tint, bool active, bool glow);
    };

    QString id;
    Kind kind;
    std::optional<QString> caption;
    std::optional<QString> tooltip;
    // None: a plain ornament that ignores clicks.
    std::function<void()> onTap;
};
