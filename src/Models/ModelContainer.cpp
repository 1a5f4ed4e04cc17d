#include "Models/ModelContainer.h"

#include "Core/PrivateFiles.h"

#include "Models/ModelContainerProvider.h"
#include "Models/ModelContext.h"
#include "Models/ModelsLogging.h"
#include "Models/SchemaMigrator.h"
#include "Models/SqlSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <atomic>

using namespace Qt::StringLiterals;

namespace
{
std::atomic<int> containerSerial{0};

// The store holds transcripts and the local-only retry text: only this user may read it, whatever
// the umask. The database file is made before SQLite opens it because SQLite gives its -wal and
// -shm files the database's own mode. Nothing is changed through a symbolic link: a linked store
// file, or a linked -wal or -shm file left behind (SQLite would write through it), refuses the
// store. Why, when it does; empty when the store is private.
QString makeStorePrivate(const QString &folder, const QString &database)
{
    using PrivateFiles::Outcome;
    // A linked folder is the user's own arrangement: it is used, but never changed through.
    if (PrivateFiles::makeFolderPrivate(folder) != Outcome::privateNow)
        qCWarning(lcModels) << "the store folder is a link or not this user's; left as it is:" << folder;
    if (PrivateFiles::makeFilePrivate(database, true) != Outcome::privateNow)
        return u"The store file %1 is a link or not this user's"_s.arg(database);
    // Left behind by a run that did not close the store: tightened before SQLite reuses them.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
        if (PrivateFiles::makeFilePrivate(database + suffix, false) == Outcome::refused)
            return u"The store file %1 is a link or not this user's"_s.arg(database + suffix);
    }
    return {};
}

// How long a connection waits for another writer before a statement fails.
constexpr int busyTimeoutMs = 2000;
}

ModelContainer::ModelContainer(const QString &databaseName, bool inMemory)
    : m_path(databaseName)
    , m_inMemory(inMemory)
    , m_connectionPrefix(u"nolvar-store-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(++containerSerial))
{
}

ModelContainer::~ModelContainer()
{
    m_mainContext.reset();
    QMutexLocker lock(&m_connectionsMutex);
    for (const auto &name : std::as_const(m_connections))
        QSqlDatabase::removeDatabase(name);
}

std::unique_ptr<ModelContainer> ModelContainer::open(const QString &path, StoreError *error)
{
    const QFileInfo file(path);
    if (!QDir().mkpath(file.absolutePath())) {
        if (error)
            *error = StoreError{u"Cannot create the store folder %1"_s.arg(file.absolutePath()),
                                u"StoreError.folderUnavailable"_s};
        return nullptr;
    }
    if (const QString refusal = makeStorePrivate(file.absolutePath(), file.absoluteFilePath()); !refusal.isEmpty()) {
        qCWarning(lcModels).noquote() << refusal;
        if (error)
            *error = StoreError{refusal, u"StoreError.notPrivate"_s};
        return nullptr;
    }
    std::unique_ptr<ModelContainer> container(new ModelContainer(file.absoluteFilePath(), false));
    if (!container->prepareSchema(error))
        return nullptr;
    return container;
}

std::unique_ptr<ModelContainer> ModelContainer::openInMemory(StoreError *error)
{
    // A shared-cache memory database: every connection of this container sees the same data for
    // as long as the main connection stays open.
    const QString uri = u"file:nolvar-memory-%1?mode=memory&cache=shared"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
    std::unique_ptr<ModelContainer> container(new ModelContainer(uri, true));
    if (!container->prepareSchema(error))
        return nullptr;
    return container;
}

bool ModelContainer::openConnection(const QString &connectionName, StoreError *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
    db.setDatabaseName(m_path);
    QString options = u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(busyTimeoutMs);
    if (m_inMemory)
        options += u";QSQLITE_OPEN_URI"_s;
    db.setConnectOptions(options);
    if (!db.open()) {
        if (error)
            *error = storeErrorFrom(db.lastError());
        return false;
    }
    return true;
}

QSqlDatabase ModelContainer::connectionForCurrentThread(StoreError *error)
{
    QThread *thread = QThread::currentThread();
    QMutexLocker lock(&m_connectionsMutex);
    if (const auto found = m_connections.constFind(thread); found != m_connections.cend()) {
        QSqlDatabase db = QSqlDatabase::database(*found, false);
        // Someone closed this thread's connection: reads must fail, not look like an empty store.
        if (!db.isOpen() && error)
            *error = StoreError{u"The store connection of this thread was closed"_s, u"StoreError.connectionUnavailable"_s};
        return db;
    }

    const QString name = m_connectionPrefix + u'-' + QString::number(m_connectionSerial++);
    if (!openConnection(name, error)) {
        QSqlDatabase::removeDatabase(name);
        return {};
    }
    m_connections.insert(thread, name);
    if (thread != this->thread()) {
        // A worker thread's connection goes with the thread.
        connect(
            thread, &QThread::finished, this,
            [this, thread, name] {
                QMutexLocker lock(&m_connectionsMutex);
                m_connections.remove(thread);
                QSqlDatabase::removeDatabase(name);
            },
            Qt::DirectConnection);
    }
    return QSqlDatabase::database(name, false);
}

bool ModelContainer::prepareSchema(StoreError *error)
{
    QSqlDatabase db = connectionForCurrentThread(error);
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    // Reading the catalogue is what finds a file that is no database at all.
    if (!query.exec(u"SELECT COUNT(*) FROM sqlite_master"_s)) {
        if (error)
            *error = storeErrorFrom(query.lastError());
        return false;
    }
    query.finish();
    if (!m_inMemory) {
        if (!query.exec(u"PRAGMA journal_mode=WAL"_s) || !query.next()) {
            if (error)
                *error = storeErrorFrom(query.lastError());
            return false;
        }
        if (query.value(0).toString().compare(u"wal"_s, Qt::CaseInsensitive) != 0) {
            if (error)
                *error = StoreError{u"The store file refused write-ahead logging (journal mode %1)"_s.arg(query.value(0).toString()),
                                    u"StoreError.journalMode"_s};
            return false;
        }
        query.finish();
    }
    if (!SchemaMigrator::migrate(db, ModelContainerProvider::schemaTypes(), error))
        return false;
    m_mainContext = std::make_unique<ModelContext>(*this);
    return true;
}

std::unique_ptr<ModelContext> ModelContainer::makeContext()
{
    return std::make_unique<ModelContext>(*this);
}
