// The opened local store: its database file (or memory), the per-thread connections, the main
// context, and the news that a context saved.
#pragma once

#include "Models/StoreError.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <memory>

class ModelContext;

class ModelContainer : public QObject
{
    Q_OBJECT

public:
    static constexpr char schemaVersion[] = "1.0.0";

    // Opens (creating or migrating) the store in the file at `path`; nullptr and `error` when it
    // cannot be opened. The main context belongs to the calling thread. The file's folder is the
    // store's own: it is made 0700, and the database with its -wal and -shm files 0600.
    static std::unique_ptr<ModelContainer> open(const QString &path, StoreError *error = nullptr);
    // A store that lives only in memory, shared by every context of this container.
    static std::unique_ptr<ModelContainer> openInMemory(StoreError *error = nullptr);
    ~ModelContainer() override;

    [[nodiscard]] ModelContext &mainContext() const { return *m_mainContext; }
    // A new context for work on the calling thread (a background task that writes).
    [[nodiscard]] std::unique_ptr<ModelContext> makeContext();

    [[nodiscard]] bool isInMemory() const { return m_inMemory; }
    // The database file, or the empty text for a memory store.
    [[nodiscard]] QString path() const { return m_inMemory ? QString() : m_path; }

    // The connection of the calling thread, opened on first use.
    QSqlDatabase connectionForCurrentThread(StoreError *error = nullptr);

Q_SIGNALS:
    // A context saved records of these types; other contexts take in the new values.
    void didSave(const QStringList &typeNames, QObject *origin);

private:
    ModelContainer(const QString &databaseName, bool inMemory);
    bool openConnection(const QString &connectionName, StoreError *error);
    bool prepareSchema(StoreError *error);

    QString m_path;
    bool m_inMemory;
    QString m_connectionPrefix;
    QMutex m_connectionsMutex;
    QHash<QThread *, QString> m_connections;
    // Never reused: a finished thread's number must not go to a new thread while another live
    // connection may still carry it.
    int m_connectionSerial = 0;
    std::unique_ptr<ModelContext> m_mainContext;
};
