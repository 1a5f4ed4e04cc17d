// The microphone chooser's list: first the system default, which follows whatever the sound
// server picks, then each input device in the device service's order; the selected row marked.
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AudioInputDeviceService;

class MicrophonePickerModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        UidRole = Qt::UserRole + 1, // the device's name at the sound server; empty for the system default
        TitleRole,
        SubtitleRole, // may be empty
        SelectedRole,
    };

    explicit MicrophonePickerModel(QObject *parent = nullptr);
    explicit MicrophonePickerModel(AudioInputDeviceService *devices, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return rowCount(); }

    // The sheet came on screen: the devices are read afresh.
    Q_INVOKABLE void refresh();
    // Selects the row's device (the first row: the system default) and keeps the choice.
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        QString uid;
        QString title;
        QString subtitle;
        bool selected = false;
    };
    [[nodiscard]] QList<Row> build() const;
    void rebuild();

    QPointer<AudioInputDeviceService> m_devices;
    QList<Row> m_rows;
};
