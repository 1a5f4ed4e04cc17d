// The built-in voice commands as the commands page lists them: one row per category, always in
// the category order and also when a category has no command, each holding its commands in
// the catalogue's order.
#pragma once

#include "VoiceCommands/BuiltInVoiceCommand.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class BuiltInCommandsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int commandCount READ commandCount CONSTANT)

public:
    enum Role {
        // The category's name in the interface language.
        TitleRole = Qt::UserRole + 1,
        SymbolRole,
        // The category's icons are drawn in the purple accent, else in cyan.
        PurpleRole,
        // Each {id, title, samplePhrase, detail}.
        CommandsRole,
    };

    explicit BuiltInCommandsModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int commandCount() const { return int(m_commands.size()); }

    // The commands of `category`, in the catalogue's order.
    [[nodiscard]] QList<BuiltInVoiceCommand> commands(BuiltInVoiceCommand::Category category) const;
    [[nodiscard]] static QString displayName(BuiltInVoiceCommand::Category category);

private:
    QList<BuiltInVoiceCommand::Category> m_categories;
    QList<BuiltInVoiceCommand> m_commands;
};
