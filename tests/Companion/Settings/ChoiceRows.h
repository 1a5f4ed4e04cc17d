// Reading the rows the settings models hand their views: each a map with a "selected" flag.
#pragma once

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The `name` of every row, in order.
inline QStringList field(const QVariantList &rows, const QString &name)
{
    QStringList values;
    for (const QVariant &row : rows)
        values << row.toMap().value(name).toString();
    return values;
}

// The `name` of every selected row, joined with commas; empty when none is selected.
inline QString selectedOf(const QVariantList &rows, const QString &name)
{
    QStringList selected;
    for (const QVariant &row : rows) {
        if (row.toMap().value(QStringLiteral("selected")).toBool())
            selected << row.toMap().value(name).toString();
    }
    return selected.join(u',');
}
