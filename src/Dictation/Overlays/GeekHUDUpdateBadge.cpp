#include "Dictation/Overlays/GeekHUDUpdateBadge.h"

#include "App/Update/AppUpdateService.h"
#include "DesignSystem/Theme.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

GeekHUDUpdateBadge::GeekHUDUpdateBadge(AppUpdateService &updates, QObject *parent)
    : QObject(parent)
    , m_updates(updates)
{
    connect(&m_updates, &AppUpdateService::statusChanged, this, &GeekHUDUpdateBadge::changed);
}

GeekHUDUpdateBadge::Look GeekHUDUpdateBadge::look(AppUpdateStatus::Kind kind)
{
    using Kind = AppUpdateStatus::Kind;
    switch (kind) {
    case Kind::updateAvailable:
    case Kind::downloaded:
        return {u"arrow.down.circle.fill"_s, QColor(0x6F, 0xCF, 0x97)};
    case Kind::notConfigured:
    case Kind::failed:
        return {u"exclamationmark.triangle.fill"_s, QColor(0xF2, 0x99, 0x4A)};
    case Kind::checking:
        return {u"arrow.triangle.2.circlepath"_s, Theme::cyan()};
    case Kind::disabledForDevBuild:
        return {u"hammer"_s, Theme::fg3()};
    case Kind::idle:
    case Kind::upToDate:
        break;
    }
    return {u"checkmark.circle.fill"_s, Theme::fg3()};
}

QString GeekHUDUpdateBadge::symbol() const
{
    return look(m_updates.status().kind()).symbol;
}

QColor GeekHUDUpdateBadge::color() const
{
    return look(m_updates.status().kind()).color;
}

QString GeekHUDUpdateBadge::label() const
{
    return m_updates.statusLabel().toUpper();
}

QString GeekHUDUpdateBadge::tooltip() const
{
    return QCoreApplication::translate("GeekHUDUpdateBadge", "Check for updates. %1").arg(m_updates.detailLabel());
}

void GeekHUDUpdateBadge::check()
{
    m_updates.checkNow();
}
