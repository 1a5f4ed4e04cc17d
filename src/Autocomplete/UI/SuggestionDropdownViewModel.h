// The dropdown's content: one slot per alternative as its tokens stream in, the selected slot and
// whether a request is under way. Rows are the slots; each carries its cleaned text.
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SuggestionDropdownViewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dropdown's panel owns its model")
    // The raw text of each slot, in alternative order.
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(QStringList displayedSuggestions READ displayedSuggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY isLoadingChanged)

public:
    // Alternatives 0 to 7.
    static constexpr int kMaxSlots = 8;

    enum Role {
        // The slot's text as displayedSuggestions shows it.
        TextRole = Qt::DisplayRole,
        RawTextRole = Qt::UserRole + 1,
        SelectedRole,
    };

    explicit SuggestionDropdownViewModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QStringList &suggestions() const { return m_suggestions; }
    [[nodiscard]] QStringList displayedSuggestions() const;
    // Never negative; past the last slot after the slots shrank, which counts as no selection.
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }

    // Appends to slot `index` (0...7), creating empty slots up to it; tokens join exactly as sent.
    void appendToken(int index, const QString &token);
    // Clamped to the slots, without wrapping; nothing without slots.
    Q_INVOKABLE void moveSelection(int delta);
    // Selects a slot that holds text and returns its cleaned text (none when that is empty).
    std::optional<QString> selectIndex(int index);
    [[nodiscard]] std::optional<QString> currentSelection() const;
    // No slots, the first selected, not loading.
    void clear();
    void setLoading(bool loading);

    // Blanks and quote characters around a suggestion removed; quotes inside it stay.
    [[nodiscard]] static QString sanitize(const QString &text);

Q_SIGNALS:
    // Each is emitted on every assignment, also of an equal value.
    void suggestionsChanged();
    void selectedIndexChanged();
    void isLoadingChanged();

private:
    void setSelectedIndex(int index);

    QStringList m_suggestions;
    int m_selectedIndex = 0;
    bool m_isLoading = false;
};
