// Builds the process's one local store: on disk where it can, in memory when it cannot, and
// remembers whether it had to fall back.
#pragma once

#include "Models/ModelContainer.h"
#include "Models/RecordSchema.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class FaultReporter;

class ModelContainerProvider
{
public:
    ModelContainerProvider() = delete;

    // The twelve record types, in schema order.
    static const QList<const RecordSchema *> &schemaTypes();

    // Answers whether the program that holds the store locked is one that is going away, so the
    // lock is worth waiting for.
    using HolderIsLeaving = std::function<bool()>;
    // How long a store held by a program that is going away is waited for at most, and how often
    // it is tried meanwhile.
    static constexpr int leavingHolderWaitMs = 20'000;
    static constexpr int leavingHolderRetryMs = 100;

    // The store at the default path, or the memory store when that fails; stops the process
    // only when even the memory store cannot be made. Each failure goes to `faults`, as
    // "persistence.local_store_failed" or "persistence.no_container_fatal". A store locked by a
    // holder `leaving` says is going away is tried again until it is free (at most
    // leavingHolderWaitMs): only a store that really cannot be opened falls back to memory.
    static std::unique_ptr<ModelContainer> makeContainer(FaultReporter &faults, HolderIsLeaving leaving = {});
    // The same, for the store file at `path`.
    static std::unique_ptr<ModelContainer> makeContainer(const QString &path, FaultReporter &faults,
                                                         HolderIsLeaving leaving = {});
    // <XDG data dir>/nolvar/nolvar.sqlite
    static QString defaultStorePath();

    // Set once a container fell back to memory in this process.
    [[nodiscard]] static bool didFallbackToInMemory();
    [[nodiscard]] static QString fallbackReason();
    // Why, as far as the user can act on it: a lock of another program, a later version, or the
    // file itself.
    [[nodiscard]] static StoreError::Cause fallbackCause();
};
