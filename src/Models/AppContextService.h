// The one way to the per-application context rows: a bounded cache of rows found, a bounded
// memory of applications without a row, and the bookkeeping of each delivered dictation.
#pragma once

#include "Models/AppContext.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

class Clock;
class ModelContainer;

class AppContextService : public QObject
{
    Q_OBJECT

public:
    static constexpr int cacheLimit = 100;
    static constexpr int missingLimit = 200;

    // Works on the container's main context, so it belongs to the main thread.
    AppContextService(ModelContainer &container, Clock &clock, QObject *parent = nullptr);

    // The row of `applicationID` (a desktop-file ID), or null. An application found missing is not
    // asked for again until clearAll() or until 200 newer misses pushed it out.
    [[nodiscard]] std::shared_ptr<AppContext> existingContext(const QString &applicationID);
    [[nodiscard]] std::shared_ptr<AppContext> contextFor(const QString &applicationID) { return existingContext(applicationID); }

    // Adds one delivered dictation to its application's row, when it has one; the text itself
    // is not kept. A failed save leaves the new values on the row in memory.
    void recordSample(const QString &applicationID, const QString &polished, qint64 wordCount, const QString &language);

    // Forgets the cache and the misses (the store is untouched); for the sign-out wipe.
    void clearAll();

private:
    void cacheInsert(const QString &applicationID, const std::shared_ptr<AppContext> &context);
    void recordMissingContext(const QString &applicationID);

    ModelContainer &m_container;
    Clock &m_clock;
    QHash<QString, std::shared_ptr<AppContext>> m_cache;
    QStringList m_cacheOrder;
    QSet<QString> m_missingContextApplicationIDs;
    QStringList m_missingContextApplicationIDsOrder;
};
