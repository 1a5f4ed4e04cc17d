#include "DynamicIsland/IslandAppNames.h"

#include <QStringList>

IslandAppNames::IslandAppNames(std::optional<QString> frontmostID, std::optional<QString> frontmostName)
    : m_frontmostID(std::move(frontmostID))
    , m_frontmostName(std::move(frontmostName))
{
}

void IslandAppNames::frontmostChanged(const std::optional<QString> &id, const std::optional<QString> &name)
{
    m_frontmostID = id;
    m_frontmostName = name;
    if (id && name && !name->isEmpty())
        m_names.insert(*id, *name);
}

void IslandAppNames::nameChanged(const std::optional<QString> &name, const std::optional<QString> &idHeldNow)
{
    m_frontmostName = name;
    // The name of a new application arrives before its id: it belongs to the id the tracker holds
    // now, not to the one remembered here. A name heard replaces the one kept, also one made of
    // the id before the real name was known.
    if (m_frontmostID && name && !name->isEmpty() && idHeldNow == m_frontmostID)
        m_names.insert(*m_frontmostID, *name);
}

QString IslandAppNames::displayName(const QString &id)
{
    if (const auto cached = m_names.constFind(id); cached != m_names.cend())
        return *cached;
    const QString name = id == m_frontmostID && m_frontmostName && !m_frontmostName->isEmpty()
        ? *m_frontmostName
        : fallbackDisplayName(id);
    m_names.insert(id, name);
    return name;
}

QString IslandAppNames::fallbackDisplayName(const QString &id)
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QStringList pieces = trimmed.split(u'.', Qt::SkipEmptyParts);
    const QString last = pieces.isEmpty() ? trimmed : pieces.last();
    return last.left(1).toUpper() + last.mid(1);
}
