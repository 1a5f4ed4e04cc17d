/*
 * Serves a list of snippets to a view, computing each card's figures on request instead of storing
 * them. show swaps the whole list, data answers one role of one row, and cards builds its maps
 * through roleNames and data, so both ways of reading agree. The last-use phrase is worked out
 * from the clock at each read, so a view picks up a newer one when show resets the model.
 */
#include "Companion/Library/SnippetCardListModel.h"

#include "Core/Clock.h"
#include "Core/GraphemeText.h"
#include "Models/RelativeDateText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

int SnippetCardListModel::lineCount(const QString &body)
{
    static const QRegularExpression breaks(u"\r\n|[\n\v\f\r\u0085\u2028\u2029]"_s);
    // Empty pieces are dropped, so "a", a blank line and "b" count 2, and an empty body counts 0.
    return int(body.split(breaks, Qt::SkipEmptyParts).size());
}

std::pair<double, double> SnippetCardListModel::badgeOpacities(qint64 count)
{
    if (count == 0)
        return {0.0, 0.15};
    // The strength grows with use and levels off at 50. A count of 25 gives 0.5, hence a fill of
    // 0.17 and an outline of 0.35; 50 or more gives 0.26 and 0.5.
    const double intensity = std::min(1.0, double(count) / 50.0);
    return {0.08 + 0.18 * intensity, 0.2 + 0.3 * intensity};
}

SnippetCardListModel::SnippetCardListModel(Clock &clock, QObject *parent)
    : QAbstractListModel(parent)
    , m_clock(clock)
{
}

int SnippetCardListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SnippetCardListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The pointer is dereferenced here, so show must be given a list without nulls.
    const Snippet &snippet = *m_rows.at(index.row());
    switch (Role(role)) {
    case SnippetIdRole:
        return snippet.id().toString(QUuid::WithoutBraces);
    case TriggerRole:
        return snippet.trigger();
    case BodyRole:
        return snippet.body();
    case UseCountRole:
        return snippet.useCount();
    case UseWordRole:
        // Kept under the page's context, where the translators have them.
        return snippet.useCount() == 1 ? QCoreApplication::translate("SnippetListModel", "use")
                                       : QCoreApplication::translate("SnippetListModel", "uses");
    case BadgeFillRole:
        return badgeOpacities(snippet.useCount()).first;
    case BadgeStrokeRole:
        return badgeOpacities(snippet.useCount()).second;
    case LastUsedRole: {
        const auto lastUsed = snippet.lastUsedAt();
        return lastUsed ? RelativeDateText::phrase(*lastUsed, m_clock.now()) : QString();
    }
    case LineCountRole:
        return lineCount(snippet.body());
    case CharCountRole:
        return int(GraphemeText::count(snippet.body()));
    case MonospacedRole:
        return lineCount(snippet.body()) > 3 || snippet.body().contains(u"```"_s);
    }
    return {};
}

QHash<int, QByteArray> SnippetCardListModel::roleNames() const
{
    return {
        {SnippetIdRole, "snippetId"},     {TriggerRole, "trigger"},       {BodyRole, "body"},
        {UseCountRole, "useCount"},       {UseWordRole, "useWord"},       {BadgeFillRole, "badgeFill"},
        {BadgeStrokeRole, "badgeStroke"}, {LastUsedRole, "lastUsed"},     {LineCountRole, "lineCount"},
        {CharCountRole, "charCount"},     {MonospacedRole, "monospaced"},
    };
}

void SnippetCardListModel::show(Snippets snippets)
{
    const qsizetype before = m_rows.size();
    // A full reset makes views read the roles again, even for the same snippets. The old size is
    // taken beforehand because countChanged is a separate signal, sent after the reset, when
    // rowCount already answers the new size.
    beginResetModel();
    m_rows = std::move(snippets);
    endResetModel();
    if (m_rows.size() != before)
        Q_EMIT countChanged();
}

QVariantList SnippetCardListModel::cards() const
{
    const auto names = roleNames();
    QVariantList shown;
    for (int row = 0; row < rowCount(); ++row) {
        QVariantMap card;
        for (auto name = names.cbegin(); name != names.cend(); ++name)
            card.insert(QString::fromLatin1(name.value()), data(index(row), name.key()));
        shown.append(card);
    }
    return shown;
}
