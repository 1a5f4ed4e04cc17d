#include "Autocomplete/UI/SuggestionDropdownViewModel.h"

#include "Core/GraphemeText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
bool isQuote(const QString &character)
{
    static const QStringList quotes{u"\""_s,      u"'"_s,       u"`"_s,       u"\u00AB"_s, u"\u00BB"_s, u"\u201C"_s,
                                    u"\u201D"_s, u"\u2018"_s, u"\u2019"_s, u"\u201E"_s, u"\u201A"_s};
    return quotes.contains(character);
}
}

SuggestionDropdownViewModel::SuggestionDropdownViewModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int SuggestionDropdownViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_suggestions.size());
}

QVariant SuggestionDropdownViewModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case TextRole:
        return sanitize(m_suggestions.at(index.row()));
    case RawTextRole:
        return m_suggestions.at(index.row());
    case SelectedRole:
        return index.row() == m_selectedIndex;
    default:
        return {};
    }
}

QHash<int, QByteArray> SuggestionDropdownViewModel::roleNames() const
{
    return {{TextRole, "text"}, {RawTextRole, "rawText"}, {SelectedRole, "selected"}};
}

QStringList SuggestionDropdownViewModel::displayedSuggestions() const
{
    QStringList displayed;
    displayed.reserve(m_suggestions.size());
    for (const QString &slot : m_suggestions)
        displayed.append(sanitize(slot));
    return displayed;
}

void SuggestionDropdownViewModel::appendToken(int index, const QString &token)
{
    if (index < 0 || index >= kMaxSlots)
        return;
    while (m_suggestions.size() <= index) {
        const int row = int(m_suggestions.size());
        beginInsertRows({}, row, row);
        m_suggestions.append(QString());
        endInsertRows();
        Q_EMIT suggestionsChanged();
    }
    m_suggestions[index] += token;
    const QModelIndex changed = this->index(index);
    Q_EMIT dataChanged(changed, changed, {TextRole, RawTextRole});
    Q_EMIT suggestionsChanged();
}

void SuggestionDropdownViewModel::setSelectedIndex(int index)
{
    const int previous = std::exchange(m_selectedIndex, index);
    for (const int row : {previous, index}) {
        if (row >= 0 && row < m_suggestions.size())
            Q_EMIT dataChanged(this->index(row), this->index(row), {SelectedRole});
    }
    Q_EMIT selectedIndexChanged();
}

void SuggestionDropdownViewModel::moveSelection(int delta)
{
    if (m_suggestions.isEmpty())
        return;
    const qint64 moved = qint64(m_selectedIndex) + delta;
    setSelectedIndex(int(std::clamp<qint64>(moved, 0, m_suggestions.size() - 1)));
}

std::optional<QString> SuggestionDropdownViewModel::selectIndex(int index)
{
    if (index < 0 || index >= m_suggestions.size() || m_suggestions.at(index).isEmpty())
        return std::nullopt;
    setSelectedIndex(index);
    const QString text = sanitize(m_suggestions.at(index));
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

std::optional<QString> SuggestionDropdownViewModel::currentSelection() const
{
    if (m_selectedIndex >= m_suggestions.size() || m_suggestions.at(m_selectedIndex).isEmpty())
        return std::nullopt;
    const QString text = sanitize(m_suggestions.at(m_selectedIndex));
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

void SuggestionDropdownViewModel::clear()
{
    beginResetModel();
    m_suggestions.clear();
    endResetModel();
    Q_EMIT suggestionsChanged();
    m_selectedIndex = 0;
    Q_EMIT selectedIndexChanged();
    setLoading(false);
}

void SuggestionDropdownViewModel::setLoading(bool loading)
{
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

QString SuggestionDropdownViewModel::sanitize(const QString &text)
{
    QStringList characters = GraphemeText::clusters(text.trimmed());
    const auto trim = [&characters] { characters = GraphemeText::clusters(characters.join(QString()).trimmed()); };
    while (characters.size() >= 2 && isQuote(characters.first()) && isQuote(characters.last())) {
        characters.removeFirst();
        characters.removeLast();
        trim();
    }
    if (!characters.isEmpty() && isQuote(characters.first())) {
        characters.removeFirst();
        trim();
    }
    if (!characters.isEmpty() && isQuote(characters.last())) {
        characters.removeLast();
        trim();
    }
    return characters.join(QString());
}
