// The mechanism behind the container's slots: each slot is built once, on first demand, and
// kept for the life of the process.
#pragma once

#include <QStringList>

#include <map>
#include <memory>
#include <set>
#include <string>

class SlotRegistry
{
public:
    SlotRegistry() = default;
    SlotRegistry(const SlotRegistry &) = delete;
    SlotRegistry &operator=(const SlotRegistry &) = delete;

    // Returns the slot's service, building it with `build` (which returns a std::unique_ptr<T>)
    // on the first call. `build` reads the slots it needs itself, so construction runs depth
    // first. A slot that demands itself while being built is a wiring fault and aborts.
    template<typename T, typename Build>
    T &slot(const char *name, Build &&build)
    {
        if (auto found = m_slots.find(name); found != m_slots.end())
            return *static_cast<T *>(found->second.get());
        beginBuilding(name);
        std::shared_ptr<T> service = build();
        T &reference = *service;
        finishBuilding(name, std::move(service));
        return reference;
    }
    // As above, then `settle(service)` once the service is in its slot. Work that reaches outside
    // the process as the service comes up (a keyring read) goes there: should it ever run the
    // event loop, a demand for the slot from inside finds the service instead of aborting as a
    // slot that demands itself.
    template <typename T, typename Build, typename Settle>
    T &slot(const char *name, Build &&build, Settle &&settle)
    {
        if (auto found = m_slots.find(name); found != m_slots.end())
            return *static_cast<T *>(found->second.get());
        T &service = slot<T>(name, std::forward<Build>(build));
        settle(service);
        return service;
    }

    [[nodiscard]] bool isBuilt(const char *name) const { return m_slots.count(name) != 0; }
    // Slot names in the order their services finished construction.
    [[nodiscard]] QStringList builtSlotNames() const { return m_order; }

private:
    void beginBuilding(const char *name);
    void finishBuilding(const char *name, std::shared_ptr<void> service);

    std::map<std::string, std::shared_ptr<void>> m_slots;
    std::set<std::string> m_building;
    QStringList m_order;
};
