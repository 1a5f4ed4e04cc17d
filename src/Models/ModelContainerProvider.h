// Builds the process's one local store: on disk where it can, in memory when it cannot, and
// remembers whether it had to fall back.
#pragma once

#include "Models/ModelContainer.h"
#include "Models/RecordSchema.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

// What a store failure sends to the crash reporter.
struct StoreFailureReport {
    QString signature; // "persistence.local_store_failed" or "persistence.no_container_fatal"
    StoreError error;
    // In order; the first key is "stage".
    QList<QPair<QString, QString>> extra;
};

class ModelContainerProvider
{
public:
    ModelContainerProvider() = delete;

    // The twelve record types, in schema order.
    static const QList<const RecordSchema *> &schemaTypes();

    // The store at the default path, or the memory store when that fails; stops the process
    // only when even the memory store cannot be made.
    static std::unique_ptr<ModelContainer> makeContainer();
    // The same, for the store file at `path`.
    static std::unique_ptr<ModelContainer> makeContainer(const QString &path);
    // <XDG data dir>/nolvar/nolvar.sqlite
    static QString defaultStorePath();

    // Set once a container fell back to memory in this process.
    [[nodiscard]] static bool didFallbackToInMemory();
    [[nodiscard]] static QString fallbackReason();

    // Where failures are reported (the crash-report wiring installs it; none by default).
    using FailureReporter = std::function<void(const StoreFailureReport &)>;
    static void setFailureReporter(FailureReporter reporter);
};
