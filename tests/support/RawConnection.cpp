/*
 * Gives direct SQL access to an SQLite file through a connection of its own. Each object registers
 * under a random name, so several can be open side by side, and every method looks the connection
 * up by that name.
 */
#include "support/RawConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtDebug>

using namespace Qt::StringLiterals;

RawConnection::RawConnection(const QString &path)
    : m_name(u"raw-%1"_s.arg(QUuid::createUuid().toString(QUuid::Id128)))
{
    auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
    db.setDatabaseName(path);
    db.open();
}

RawConnection::~RawConnection()
{
    // Passing false keeps the lookup from reopening a closed database.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool RawConnection::isOpen() const
{
    return QSqlDatabase::database(m_name, false).isOpen();
}

bool RawConnection::exec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    const bool ok = query.exec(sql);
    if (!ok)
        qWarning() << sql << query.lastError().text();
    return ok;
}

// A failed query and a result without rows both give an invalid QVariant.
QVariant RawConnection::scalar(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}
