// The texts the library shows for its categories and source filters, in the interface language
// at the moment they are read.
#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class LibraryPresentation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "person", "brand", "place", "word": the categories in the order every list shows them.
    Q_PROPERTY(QStringList categories READ categoryList CONSTANT)
    // "all", "manual", "auto".
    Q_PROPERTY(QStringList sourceFilters READ sourceFilterList CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QStringList categoryList();
    [[nodiscard]] static QStringList sourceFilterList();
    // "People", "Brands", "Places", "Words"; the empty text for anything else.
    Q_INVOKABLE [[nodiscard]] static QString categoryName(const QString &raw);
    // The category's tint and symbol; `Theme.fg3` and no symbol for anything else.
    Q_INVOKABLE [[nodiscard]] static QColor categoryColor(const QString &raw);
    Q_INVOKABLE [[nodiscard]] static QString categoryIcon(const QString &raw);
    // `color` at `opacity`.
    Q_INVOKABLE [[nodiscard]] static QColor faded(const QColor &color, double opacity);
    // "All", "You taught", "Auto-learned".
    Q_INVOKABLE [[nodiscard]] static QString sourceFilterLabel(const QString &raw);
};
