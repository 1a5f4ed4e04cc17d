// Makes the store refuse writes of one record type, as a full disk would: every insert, update
// or delete of that type fails inside the save's transaction until the refusal is lifted.
#pragma once

#include "Models/ModelContainer.h"

#include <QSqlQuery>
#include <QString>

class StoreRefusal
{
public:
    StoreRefusal(ModelContainer &store, const QString &typeName)
        : m_store(store)
        , m_typeName(typeName)
    {
        QSqlQuery query(m_store.connectionForCurrentThread());
        for (const char *operation : {"INSERT", "UPDATE", "DELETE"}) {
            m_ok = query.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON \"%1\" "
                                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                                  .arg(m_typeName, QString::fromLatin1(operation)))
                && m_ok;
        }
    }
    ~StoreRefusal()
    {
        QSqlQuery query(m_store.connectionForCurrentThread());
        for (const char *operation : {"INSERT", "UPDATE", "DELETE"})
            query.exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_%1_%2").arg(m_typeName, QString::fromLatin1(operation)));
    }
    StoreRefusal(const StoreRefusal &) = delete;
    StoreRefusal &operator=(const StoreRefusal &) = delete;

    [[nodiscard]] bool isActive() const { return m_ok; }

private:
    ModelContainer &m_store;
    QString m_typeName;
    bool m_ok = true;
};
