#include "App/Container/SlotRegistry.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

void SlotRegistry::beginBuilding(const char *name)
{
    // Slots are read on the main thread only; no lock guards them.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    if (!m_building.insert(name).second)
        qFatal("Container slot '%s' demands itself while being built", name);
}

void SlotRegistry::finishBuilding(const char *name, std::shared_ptr<void> service)
{
    m_building.erase(name);
    m_slots.emplace(name, std::move(service));
    m_order.append(QString::fromLatin1(name));
}
