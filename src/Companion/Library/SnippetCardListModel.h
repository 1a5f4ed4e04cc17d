// The snippets of one grid of cards, in the order they are given, each with the figures its card
// draws (badge, last use, size) as roles.
#pragma once

#include "Models/Snippet.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <utility>

class Clock;

class SnippetCardListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        SnippetIdRole = Qt::UserRole + 1,
        TriggerRole,
        BodyRole,
        UseCountRole,
        UseWordRole, // "use" or "uses", following the count
        BadgeFillRole, // the badge's fill and outline opacity
        BadgeStrokeRole,
        LastUsedRole, // a relative phrase, "" when never used
        LineCountRole,
        CharCountRole, // graphemes, not code units
        MonospacedRole, // long or fenced bodies read as code
    };
    Q_ENUM(Role)
    using Snippets = QList<std::shared_ptr<Snippet>>;

    // Non-empty pieces between line breaks of every kind (CR LF counting once).
    [[nodiscard]] static int lineCount(const QString &body);
    // The fill and outline opacity of a use-count badge.
    [[nodiscard]] static std::pair<double, double> badgeOpacities(qint64 count);

    explicit SnippetCardListModel(Clock &clock, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The cards as they stand now replace the grid's, whether or not the snippets changed: the
    // last-use phrases follow the clock.
    void show(Snippets snippets);
    // One map per card, keyed by the role names, in the grid's order.
    [[nodiscard]] QVariantList cards() const;

Q_SIGNALS:
    void countChanged();

private:
    Clock &m_clock;
    Snippets m_rows;
};
