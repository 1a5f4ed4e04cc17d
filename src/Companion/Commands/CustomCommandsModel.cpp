/*
 * Presents the store's custom commands as a flat list without copying them: data() reads the store
 * on each call, and only the row count is kept here. setEnabled() and remove() just ask the store;
 * the rows change when its customCommandsChanged signal reaches storeChanged().
 */
#include "Companion/Commands/CustomCommandsModel.h"

#include "Companion/Commands/CommandsServices.h"
#include "Localization/ApplicationLanguageChanges.h"
#include "VoiceCommands/VoiceCommandStore.h"

using namespace Qt::StringLiterals;

CustomCommandsModel::CustomCommandsModel(QObject *parent)
    : CustomCommandsModel(CommandsServices::store(), parent)
{
}

CustomCommandsModel::CustomCommandsModel(VoiceCommandStore *store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    if (m_store) {
        m_count = int(m_store->customCommands().size());
        connect(m_store, &VoiceCommandStore::customCommandsChanged, this, &CustomCommandsModel::storeChanged);
    }
    // The key sequences are shown in the language's key names.
    ApplicationLanguageChanges::follow(*this, [this] {
        // Without rows the last index would be index(-1), which is invalid. Only the sequence role
        // is named, as no other role's text depends on the language.
        if (m_count > 0)
            Q_EMIT dataChanged(index(0), index(m_count - 1), {SequenceTextRole});
    });
}

int CustomCommandsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QHash<int, QByteArray> CustomCommandsModel::roleNames() const
{
    return {{IdRole, "commandId"},
            {TitleRole, "title"},
            {PhrasesTextRole, "phrasesText"},
            {SequenceTextRole, "sequenceText"},
            {EnabledRole, "enabled"}};
}

QVariant CustomCommandsModel::data(const QModelIndex &index, int role) const
{
    if (!m_store || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // checkIndex() tests the row against m_count, which lags behind the store until storeChanged()
    // runs. If the store has gone from 3 commands to 2 and m_count is still 3, row 2 passes that
    // check and is stopped here.
    if (index.row() >= m_store->customCommands().size())
        return {};
    const UserVoiceCommand &command = m_store->customCommands().at(index.row());
    switch (role) {
    case IdRole:
        return command.id.toString(QUuid::WithoutBraces);
    case Qt::DisplayRole:
    case TitleRole:
        return command.title;
    case PhrasesTextRole:
        return command.phrases.join(u", "_s);
    case SequenceTextRole:
        return VoiceKeyParser::display(command.keySequence);
    case EnabledRole:
        return command.isEnabled;
    default:
        return {};
    }
}

void CustomCommandsModel::setEnabled(int row, bool enabled)
{
    if (m_store && row >= 0 && row < m_count)
        m_store->setEnabled(enabled, m_store->customCommands().at(row));
}

void CustomCommandsModel::remove(int row)
{
    if (m_store && row >= 0 && row < m_count)
        m_store->remove(m_store->customCommands().at(row));
}

// The store republishes its whole list on every change: the rows are read afresh.
void CustomCommandsModel::storeChanged()
{
    const int before = m_count;
    beginResetModel();
    // The count changes only between the begin and end calls, so views never see rowCount() move
    // outside a reset.
    m_count = m_store ? int(m_store->customCommands().size()) : 0;
    endResetModel();
    // Sent after the reset, so listeners already find the new rows. Switching a command on or off
    // in a list of 3 resets the rows but leaves the count at 3 and sends nothing here.
    if (m_count != before)
        Q_EMIT countChanged();
}
