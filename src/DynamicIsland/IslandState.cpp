#include "DynamicIsland/IslandState.h"

#include "DesignSystem/Theme.h"

using namespace Qt::StringLiterals;

namespace
{
QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}
}

IslandState IslandState::alwaysOnArmed(float level)
{
    IslandState state;
    state.m_kind = Kind::alwaysOnArmed;
    state.m_level = level;
    return state;
}

IslandState IslandState::paused(const QString &message)
{
    IslandState state;
    state.m_kind = Kind::paused;
    state.m_text = message;
    return state;
}

IslandState IslandState::listening(double elapsed, float level, const std::optional<QString> &partial)
{
    IslandState state;
    state.m_kind = Kind::listening;
    state.m_elapsed = elapsed;
    state.m_level = level;
    state.m_optionalText = partial;
    return state;
}

IslandState IslandState::thinking(const QString &label, const std::optional<QString> &streamingText)
{
    IslandState state;
    state.m_kind = Kind::thinking;
    state.m_text = label;
    state.m_optionalText = streamingText;
    return state;
}

IslandState IslandState::answer(const QString &text, const QString &meta)
{
    IslandState state;
    state.m_kind = Kind::answer;
    state.m_text = text;
    state.m_meta = meta;
    return state;
}

IslandState IslandState::pasteFailed(const QString &text)
{
    IslandState state;
    state.m_kind = Kind::pasteFailed;
    state.m_text = text;
    return state;
}

IslandState IslandState::editingPolish(const PolishEditDraft &draft)
{
    IslandState state;
    state.m_kind = Kind::editingPolish;
    state.m_draft = draft;
    return state;
}

IslandState IslandState::error(const QString &message)
{
    IslandState state;
    state.m_kind = Kind::error;
    state.m_text = message;
    return state;
}

IslandState IslandState::notRecognized(const QString &message)
{
    IslandState state;
    state.m_kind = Kind::notRecognized;
    state.m_text = message;
    return state;
}

IslandState IslandState::micAdvisory(const QString &headline, const std::optional<QString> &actionLabel)
{
    IslandState state;
    state.m_kind = Kind::micAdvisory;
    state.m_text = headline;
    state.m_optionalText = actionLabel;
    return state;
}

IslandState IslandState::hovered()
{
    IslandState state;
    state.m_kind = Kind::hovered;
    return state;
}

IslandState IslandState::warming()
{
    IslandState state;
    state.m_kind = Kind::warming;
    return state;
}

QString IslandState::transitionKey() const
{
    switch (m_kind) {
    case Kind::alwaysOnArmed:
        return u"alwaysOnArmed"_s;
    case Kind::paused:
        return u"paused"_s;
    case Kind::listening:
        return u"listening"_s;
    case Kind::thinking:
        return u"thinking"_s;
    case Kind::answer:
        return u"answer"_s;
    case Kind::pasteFailed:
        return u"pasteFailed"_s;
    case Kind::editingPolish:
        return u"editingPolish."_s + PolishEditSteps::rawValue(m_draft.step);
    case Kind::error:
        return u"error"_s;
    case Kind::notRecognized:
        return u"notRecognized"_s;
    case Kind::micAdvisory:
        return u"micAdvisory"_s;
    case Kind::idle:
        return u"idle"_s;
    case Kind::hovered:
        return u"hovered"_s;
    case Kind::warming:
        return u"warming"_s;
    }
    return u"idle"_s;
}

std::optional<QColor> IslandState::glow() const
{
    switch (m_kind) {
    case Kind::alwaysOnArmed:
        return withOpacity(Theme::pink(), 0.30);
    case Kind::paused:
        return withOpacity(Theme::cyan(), 0.18);
    case Kind::listening:
        return withOpacity(Theme::pink(), 0.26);
    case Kind::thinking:
    case Kind::editingPolish:
        return withOpacity(Theme::purple(), 0.27);
    case Kind::answer:
        return withOpacity(Theme::cyan(), 0.13);
    case Kind::pasteFailed:
        return withOpacity(QColor::fromRgbF(0.95f, 0.70f, 0.30f), 0.30);
    case Kind::error:
    case Kind::warming:
        return withOpacity(Theme::pink(), 0.55);
    case Kind::notRecognized:
        return withOpacity(Qt::white, 0.18);
    case Kind::micAdvisory:
        return withOpacity(Theme::amber(), 0.28);
    case Kind::idle:
    case Kind::hovered:
        return std::nullopt;
    }
    return std::nullopt;
}
