/*
 * Keeps a cached list of rows built from the device service's devices and selection. Both of the
 * service's signals lead to a rebuild, which replaces the cache and tells the views. A choice is
 * only handed to the service; the selected mark moves when a later rebuild reads the selection
 * back.
 */
#include "Companion/Settings/MicrophonePickerModel.h"

#include "Companion/Settings/SettingsServices.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

MicrophonePickerModel::MicrophonePickerModel(QObject *parent)
    : MicrophonePickerModel(SettingsServices::devices(), parent)
{
}

MicrophonePickerModel::MicrophonePickerModel(AudioInputDeviceService *devices, QObject *parent)
    : QAbstractListModel(parent)
    , m_devices(devices)
{
    if (m_devices) {
        connect(m_devices, &AudioInputDeviceService::devicesChanged, this, &MicrophonePickerModel::rebuild);
        connect(m_devices, &AudioInputDeviceService::selectedUIDChanged, this, &MicrophonePickerModel::rebuild);
    }
    m_rows = build();
}

QList<MicrophonePickerModel::Row> MicrophonePickerModel::build() const
{
    // Without a service the list still holds one row, the system default, marked as selected.
    const QList<AudioInputDevice> devices = m_devices ? m_devices->devices() : QList<AudioInputDevice>();
    const std::optional<QString> selected = m_devices ? m_devices->selectedUID() : std::nullopt;
    QString defaultSubtitle = tr("Follows whatever the system picks");
    for (const AudioInputDevice &device : devices) {
        if (device.isSystemDefault) {
            defaultSubtitle = tr("Follows whatever the system picks (currently %1)").arg(device.name);
            break;
        }
    }
    // No stored selection marks this row. A selected device that is not in the list marks no row
    // at all.
    QList<Row> rows{{QString(), tr("System default"), defaultSubtitle, !selected}};
    for (const AudioInputDevice &device : devices) {
        rows.append({device.id, device.name, device.isSystemDefault ? tr("Currently the system default") : QString(),
                     selected && *selected == device.id});
    }
    return rows;
}

void MicrophonePickerModel::rebuild()
{
    QList<Row> next = build();
    const bool sameShape = next.size() == m_rows.size();
    // With an equal row count the views keep their rows and only reread them: two devices make
    // three rows, so rows 0 to 2 are announced. A different count needs a full reset, because the
    // views' indexes no longer fit.
    if (sameShape) {
        m_rows = std::move(next);
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(next);
    endResetModel();
    Q_EMIT countChanged();
}

int MicrophonePickerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MicrophonePickerModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case UidRole:
        return row.uid;
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case SelectedRole:
        return row.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> MicrophonePickerModel::roleNames() const
{
    return {{UidRole, "uid"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {SelectedRole, "selected"}};
}

void MicrophonePickerModel::refresh()
{
    if (!m_devices)
        return;
    m_devices->refresh();
    // Rebuilds directly, so the rows are current even if the refresh announced no change.
    rebuild();
}

void MicrophonePickerModel::choose(int row)
{
    if (!m_devices || row < 0 || row >= m_rows.size())
        return;
    // Copied before the call: selecting can emit selectedUIDChanged, whose rebuild replaces m_rows
    // and would leave a reference into it dangling.
    const QString uid = m_rows.at(row).uid;
    m_devices->select(row == 0 ? std::nullopt : std::optional<QString>(uid), true);
}
