// The user's settings: typed reads over one INI file, a change signal on every write, and watches
// on chosen keys.
#pragma once

#include "Core/CheckedSettingsFormat.h"
#include "Core/Setting.h"
#include "Core/SettingsFileBudget.h"
#include "Core/SettingsRefusal.h"

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class SettingsStore : public QObject
{
    Q_OBJECT

public:
    // A file the app could never have written (see Core/SettingsFileCheck.h), moved out of the
    // way before it was read.
    struct SetAside {
        SettingsRefusal reason;
        // Where it went; empty when it could not be moved (the settings then live in memory).
        QString keptAs;
    };

    // Opens (or creates) the INI file at `filePath`. The file's folder is the settings' own: it is
    // made 0700 and the file 0600, a looser one tightened. A file beyond anything the app writes
    // is kept aside as "<name>.refused-<time>" and the settings start from their defaults. What is
    // read of the file later, when another program changed it, passes the same check (see
    // Core/CheckedSettingsFormat.h).
    explicit SettingsStore(const QString &filePath, QObject *parent = nullptr);
    ~SettingsStore() override;

    // The standard settings of this user: nolvar/nolvar.conf under the XDG config folder.
    static SettingsStore &standard();

    [[nodiscard]] bool contains(const QString &key) const;
    [[nodiscard]] QVariant value(const QString &key, const QVariant &fallback = {}) const;
    [[nodiscard]] QStringList keys() const;

    // Absent or unreadable reads as 0, false or empty.
    [[nodiscard]] qint64 integer(const QString &key) const;
    [[nodiscard]] double real(const QString &key) const;
    [[nodiscard]] bool boolean(const QString &key, bool fallback = false) const;
    [[nodiscard]] QString string(const QString &key) const;
    [[nodiscard]] QStringList stringList(const QString &key) const;
    [[nodiscard]] QByteArray data(const QString &key) const;

    // The numeric-setting rule: absent, 0 or negative means `builtIn`; anything else is
    // clamped into [min, max]. The stored value is never rewritten.
    [[nodiscard]] qint64 clampedInteger(const QString &key, qint64 builtIn, qint64 min, qint64 max) const;
    [[nodiscard]] double clampedReal(const QString &key, double builtIn, double min, double max) const;
    // Performance tunables: the setting, then the environment variable, then the built-in value;
    // a value that is absent, unparseable or not positive moves on to the next source.
    [[nodiscard]] double tunable(const QString &key, const char *environmentName, double builtIn) const;

    // Declared settings (see Core/Setting.h): the one way feature code reads and writes them.
    template <typename T>
    [[nodiscard]] T get(const Setting<T> &setting) const;
    template <typename T>
    [[nodiscard]] T get(const BoundedSetting<T> &setting) const;
    [[nodiscard]] double get(const TunableSetting &setting) const;
    template <typename S>
    [[nodiscard]] bool isSet(const S &setting) const { return contains(setting.name()); }
    template <typename T>
    void set(const Setting<T> &setting, const T &value) { setValue(setting.name(), QVariant::fromValue(value)); }
    template <typename T>
    void set(const BoundedSetting<T> &setting, const T &value) { setValue(setting.name(), QVariant::fromValue(value)); }
    template <typename S>
    void reset(const S &setting) { remove(setting.name()); }

    // A value the settings file has no room for (see Core/SettingsFileBudget.h), or one the
    // launch check would refuse the file for, is not written, and a warning says so.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    // Writes pending changes to disk (also done automatically by QSettings).
    void sync();

    // Set when the file was refused at opening; the launch tells the user and the journal.
    [[nodiscard]] const std::optional<SetAside> &setAside() const { return m_setAside; }

    // Calls `onChange` after each write or removal of one of `keys`, through `context` as a
    // connection of `type` would; writes of other keys never reach it. Disconnect the answer, or
    // destroy `context`, to stop.
    QMetaObject::Connection watch(QStringList keys, const QObject *context, std::function<void()> onChange,
                                  Qt::ConnectionType type = Qt::AutoConnection);

Q_SIGNALS:
    // Emitted after every write or removal, on the writing thread.
    void changed(const QString &key);
    // A change another program made to the file while it was open, refused as the launch refuses
    // a file: kept aside, with the settings left as they were. On the store's thread.
    void changeRefused(const SettingsStore::SetAside &refused);

private:
    // Emits the changes refused since it last ran, each once.
    void tellRefused();
    // With m_mutex held.
    [[nodiscard]] SettingsFileBudget::Cost heldCost(const QString &key) const;
    [[nodiscard]] QString beyondBudget(const SettingsFileBudget::Cost &cost,
                                       const SettingsFileBudget::Cost &held) const;
    // With m_mutex held: when the file is not as it was last counted, reads it (through the
    // check) and counts what the settings then take of it.
    void recountWhenChanged();
    void recount();

    struct FileStamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileStamp &) const = default;
    };
    [[nodiscard]] FileStamp stampOfFile() const;

    mutable QMutex m_mutex;
    // Before m_settings: written while the file is chosen and first read.
    std::optional<SetAside> m_setAside;
    bool m_opening = true;
    // Heard while the settings were locked, told once they are not.
    QMutex m_refusedMutex;
    QList<SetAside> m_refused;
    std::unique_ptr<CheckedSettingsFormat::Watch> m_watch;
    std::unique_ptr<QSettings> m_settings;
    // The file in use; empty when the settings live in memory.
    QString m_filePath;
    // What the settings take of the file, as the budget counts it, and the file as it was then:
    // another program may have grown it since.
    qint64 m_budgetBytes = 0;
    int m_budgetContainers = 0;
    FileStamp m_counted;
};

template <typename T>
T SettingsStore::get(const Setting<T> &setting) const
{
    const QString key = setting.name();
    if (!contains(key))
        return setting.builtIn;
    if constexpr (std::is_same_v<T, bool>) {
        return boolean(key, setting.builtIn);
    } else if constexpr (std::is_integral_v<T>) {
        return T(integer(key));
    } else if constexpr (std::is_floating_point_v<T>) {
        return T(real(key));
    } else if constexpr (std::is_same_v<T, QString>) {
        return string(key);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        return stringList(key);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        return data(key);
    } else if constexpr (std::is_same_v<T, QVariant>) {
        // A variant does not report that it converts to itself: any stored value is the answer.
        const QVariant stored = value(key);
        return stored.isValid() ? stored : setting.builtIn;
    } else {
        const QVariant stored = value(key);
        return stored.canConvert<T>() ? stored.value<T>() : setting.builtIn;
    }
}

template <typename T>
T SettingsStore::get(const BoundedSetting<T> &setting) const
{
    static_assert(std::is_arithmetic_v<T>, "bounded settings are numbers");
    if constexpr (std::is_floating_point_v<T>)
        return T(clampedReal(setting.name(), setting.builtIn, setting.min, setting.max));
    else
        return T(clampedInteger(setting.name(), setting.builtIn, setting.min, setting.max));
}
