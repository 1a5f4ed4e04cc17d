// The user's own voice commands as the commands page lists them, in the store's order (newest
// created first), following every change the store makes; switching and deleting go through it.
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class VoiceCommandStore;

class CustomCommandsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        // The phrases joined with ", ".
        PhrasesTextRole,
        // The keys as the parser shows them ("Ctrl+Shift+5, Return").
        SequenceTextRole,
        EnabledRole,
    };

    explicit CustomCommandsModel(QObject *parent = nullptr);
    explicit CustomCommandsModel(VoiceCommandStore *store, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void setEnabled(int row, bool enabled);
    // At once and without confirmation.
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void countChanged();

private:
    void storeChanged();

    QPointer<VoiceCommandStore> m_store;
    int m_count = 0;
};
