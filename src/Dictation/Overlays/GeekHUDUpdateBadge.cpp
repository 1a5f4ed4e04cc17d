/*
 * Turns the updater's state and texts into what the badge draws. Nothing is cached: each getter
 * asks the updater again, so the view is current only if `changed` is emitted when the updater
 * moves on.
 */
#include "Dictation/Overlays/GeekHUDUpdateBadge.h"

#include "DesignSystem/Theme.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

GeekHUDUpdateBadge::GeekHUDUpdateBadge(Updater updater, QObject *parent)
    : QObject(parent)
    , m_updater(std::move(updater))
{
}

GeekHUDUpdateBadge::Look GeekHUDUpdateBadge::look(State state)
{
    switch (state) {
    case State::offering:
        return {u"arrow.down.circle.fill"_s, QColor(0x6F, 0xCF, 0x97)};
    case State::failing:
        return {u"exclamationmark.triangle.fill"_s, QColor(0xF2, 0x99, 0x4A)};
    case State::checking:
        return {u"arrow.triangle.2.circlepath"_s, Theme::cyan()};
    case State::developmentBuild:
        return {u"hammer"_s, Theme::fg3()};
    case State::settled:
        break;
    }
    // Reached by the settled state through its break; leaving out a default case lets the compiler
    // warn when a new state has no look.
    return {u"checkmark.circle.fill"_s, Theme::fg3()};
}

QString GeekHUDUpdateBadge::symbol() const
{
    // The updater's functions are called without a check, and an empty std::function throws, so
    // all four must be filled in.
    return look(m_updater.state()).symbol;
}

QColor GeekHUDUpdateBadge::color() const
{
    return look(m_updater.state()).color;
}

QString GeekHUDUpdateBadge::label() const
{
    return m_updater.label().toUpper();
}

QString GeekHUDUpdateBadge::tooltip() const
{
    // The detail is put in after translation, so a translated sentence must keep its %1.
    return QCoreApplication::translate("GeekHUDUpdateBadge", "Check for updates. %1").arg(m_updater.detail());
}

void GeekHUDUpdateBadge::check()
{
    m_updater.check();
}
