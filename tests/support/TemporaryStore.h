// A local store on disk in a folder of its own that goes away with the test.
#pragma once

#include "Models/ModelContainer.h"

#include <QTemporaryDir>

#include <memory>

class TemporaryStore
{
public:
    // Opens "store.sqlite" in a fresh temporary folder; check isOpen() with QVERIFY.
    TemporaryStore();
    ~TemporaryStore();

    [[nodiscard]] bool isOpen() const { return m_container != nullptr; }
    [[nodiscard]] ModelContainer &container() { return *m_container; }
    [[nodiscard]] QString path() const;
    // Another file in the same folder (settings, journals).
    [[nodiscard]] QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ModelContainer> m_container;
};
