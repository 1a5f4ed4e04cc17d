#include "Core/SettingsStore.h"

#include "Core/CoreLogging.h"
#include "Core/EarlierHistory.h"
#include "Core/PrivateFiles.h"
#include "Core/SettingsFileBudget.h"
#include "Core/SettingsFileCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// The file keeps the clipboard history and other private values: only this user may read it,
// whatever the umask. It is made (or tightened) before QSettings reads it, because QSettings
// writes through a temporary file that takes the existing file's mode and would otherwise get
// the umask's. A symbolic link there, or another user's file, is never changed nor written
// through (QSettings would replace the link's target): the settings then live in memory for this
// run, and the file is left as it is. The file to use, or empty for memory only.
QString privateSettingsFile(const QString &filePath, std::optional<SettingsStore::SetAside> &setAside)
{
    using PrivateFiles::Outcome;
    const QFileInfo file(filePath);
    const QString folder = file.absolutePath();
    QDir().mkpath(folder);
    if (PrivateFiles::makeFolderPrivate(folder) != Outcome::privateNow)
        qCWarning(lcCore) << "the settings folder is a link or not this user's; left as it is:" << folder;
    if (PrivateFiles::makeFilePrivate(file.absoluteFilePath(), true) != Outcome::privateNow) {
        qCWarning(lcCore) << "the settings file is a link or not this user's; settings are kept in memory for this run:"
                          << file.absoluteFilePath();
        return {};
    }
    SettingsRefusal refusal = SettingsFileCheck::refusalOf(file.absoluteFilePath());
    if (!refusal.isEmpty() && EarlierHistory::leaveOut(file.absoluteFilePath()))
        refusal = SettingsFileCheck::refusalOf(file.absoluteFilePath());
    if (refusal.isEmpty())
        return filePath;
    // Kept for the user to look at, never deleted; the settings begin again from their defaults.
    setAside = SettingsStore::SetAside{refusal, SettingsFileCheck::keepAside(file.absoluteFilePath())};
    qCWarning(lcCore).noquote() << u"the settings file cannot be read safely (%1); kept as %2"_s.arg(
        refusal.inEnglish(),
        setAside->keptAs.isEmpty() ? u"it is (settings are kept in memory for this run)"_s : setAside->keptAs);
    if (setAside->keptAs.isEmpty()
        || PrivateFiles::makeFilePrivate(file.absoluteFilePath(), true) != Outcome::privateNow)
        return {};
    return filePath;
}
}

SettingsStore::SettingsStore(const QString &filePath, QObject *parent)
    : QObject(parent)
{
    const QString file = privateSettingsFile(filePath, m_setAside);
    if (!file.isEmpty()) {
        m_watch = std::make_unique<CheckedSettingsFormat::Watch>(
            file, [this](const SettingsRefusal &reason, const QString &keptAs) {
                // Refused as it was first read (another program's change since the launch check
                // read it): the settings start from their defaults, as for a file the check refused.
                if (m_opening) {
                    if (!m_setAside)
                        m_setAside = SetAside{reason, keptAs};
                    return;
                }
                {
                    const QMutexLocker lock(&m_refusedMutex);
                    m_refused.append(SetAside{reason, keptAs});
                }
                QMetaObject::invokeMethod(this, &SettingsStore::tellRefused, Qt::QueuedConnection);
            });
    }
    m_settings = std::make_unique<QSettings>(file, CheckedSettingsFormat::format());
    m_filePath = file;
    m_opening = false;
    const QMutexLocker lock(&m_mutex);
    recount();
}

SettingsStore::~SettingsStore() = default;

SettingsStore &SettingsStore::standard()
{
    // Never destroyed: services that outlive main() may still read their settings.
    static SettingsStore *store = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/nolvar"_s;
        return new SettingsStore(folder + u"/nolvar.conf"_s);
    }();
    return *store;
}

bool SettingsStore::contains(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
}

QVariant SettingsStore::value(const QString &key, const QVariant &fallback) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->value(key, fallback);
}

QStringList SettingsStore::keys() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->allKeys();
}

qint64 SettingsStore::integer(const QString &key) const
{
    const QVariant stored = value(key);
    bool ok = false;
    // A real number stored under an integer key still counts, truncated; QVariant's own
    // conversion would round it instead.
    const bool isReal = stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::Float;
    if (!isReal) {
        const qint64 number = stored.toLongLong(&ok);
        if (ok)
            return number;
    }
    const double real = stored.toDouble(&ok);
    if (!ok || !std::isfinite(real))
        return 0;
    // Beyond ±2^63 the conversion would be undefined.
    constexpr double limit = 9.2e18;
    return qint64(std::clamp(std::trunc(real), -limit, limit));
}

double SettingsStore::real(const QString &key) const
{
    bool ok = false;
    const double number = value(key).toDouble(&ok);
    return ok ? number : 0.0;
}

bool SettingsStore::boolean(const QString &key, bool fallback) const
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    // INI files hand values back as text.
    const QString text = stored.toString().trimmed().toLower();
    if (text == u"true"_s || text == u"1"_s || text == u"yes"_s)
        return true;
    if (text == u"false"_s || text == u"0"_s || text == u"no"_s)
        return false;
    return fallback;
}

QString SettingsStore::string(const QString &key) const
{
    return value(key).toString();
}

QStringList SettingsStore::stringList(const QString &key) const
{
    return value(key).toStringList();
}

QByteArray SettingsStore::data(const QString &key) const
{
    return value(key).toByteArray();
}

qint64 SettingsStore::clampedInteger(const QString &key, qint64 builtIn, qint64 min, qint64 max) const
{
    const qint64 stored = integer(key);
    return stored <= 0 ? builtIn : std::clamp(stored, min, max);
}

double SettingsStore::clampedReal(const QString &key, double builtIn, double min, double max) const
{
    const double stored = real(key);
    // "nan" parses as a number; it must fall back like any other unusable value.
    return !(stored > 0) ? builtIn : std::clamp(stored, min, max);
}

double SettingsStore::tunable(const QString &key, const char *environmentName, double builtIn) const
{
    if (const double stored = real(key); stored > 0)
        return stored;
    bool ok = false;
    const double fromEnvironment = qEnvironmentVariable(environmentName).trimmed().toDouble(&ok);
    if (ok && fromEnvironment > 0)
        return fromEnvironment;
    return builtIn;
}

double SettingsStore::get(const TunableSetting &setting) const
{
    if (!setting.floor)
        return tunable(setting.name(), setting.environmentName, setting.builtIn);
    const auto floored = [&](double value) {
        return std::isfinite(value) ? std::max(value, *setting.floor) : setting.builtIn;
    };
    if (contains(setting.name()))
        return floored(real(setting.name()));
    if (setting.environmentName) {
        bool ok = false;
        const double fromEnvironment = qEnvironmentVariable(setting.environmentName).trimmed().toDouble(&ok);
        if (ok)
            return floored(fromEnvironment);
    }
    return setting.builtIn;
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    {
        QMutexLocker lock(&m_mutex);
        recountWhenChanged();
        const SettingsFileBudget::Cost cost = SettingsFileBudget::of(key, value);
        const SettingsFileBudget::Cost held = heldCost(key);
        if (const QString beyond = beyondBudget(cost, held); !beyond.isEmpty()) {
            qCWarning(lcCore).noquote() << u"the setting %1 is not written: %2"_s.arg(key, beyond);
            return;
        }
        m_budgetBytes += cost.bytes - held.bytes;
        m_budgetContainers += cost.containers - held.containers;
        m_settings->setValue(key, value);
    }
    Q_EMIT changed(key);
}

void SettingsStore::remove(const QString &key)
{
    {
        QMutexLocker lock(&m_mutex);
        const SettingsFileBudget::Cost held = heldCost(key);
        m_budgetBytes -= held.bytes;
        m_budgetContainers -= held.containers;
        m_settings->remove(key);
    }
    Q_EMIT changed(key);
}

SettingsFileBudget::Cost SettingsStore::heldCost(const QString &key) const
{
    return m_settings->contains(key) ? SettingsFileBudget::of(key, m_settings->value(key)) : SettingsFileBudget::Cost{};
}

// Counted from what was last read, the budget would miss what another program wrote since, and the
// store would write on past the launch check's limit. A changed file is read before the write is
// judged; the store's own writes change it too, and recounting after them costs little.
void SettingsStore::recountWhenChanged()
{
    if (m_filePath.isEmpty() || stampOfFile() == m_counted)
        return;
    m_settings->sync();
    recount();
}

void SettingsStore::recount()
{
    m_budgetBytes = 0;
    m_budgetContainers = 0;
    for (const QString &key : m_settings->allKeys()) {
        const SettingsFileBudget::Cost cost = SettingsFileBudget::of(key, m_settings->value(key));
        m_budgetBytes += cost.bytes;
        m_budgetContainers += cost.containers;
    }
    m_counted = stampOfFile();
}

SettingsStore::FileStamp SettingsStore::stampOfFile() const
{
    if (m_filePath.isEmpty())
        return {};
    const QFileInfo file(m_filePath);
    return file.exists() ? FileStamp{file.size(), file.lastModified()} : FileStamp{};
}

// A write that grows the file past its budget, or that the launch check would refuse outright,
// would cost every setting at the next launch: it is left out, and the value stays as it was.
QString SettingsStore::beyondBudget(const SettingsFileBudget::Cost &cost, const SettingsFileBudget::Cost &held) const
{
    if (!cost.refusal.isEmpty())
        return u"the settings file would be refused for it (%1)"_s.arg(cost.refusal.inEnglish());
    if (cost.bytes > held.bytes && m_budgetBytes + cost.bytes - held.bytes > SettingsFileBudget::maximumBytes)
        return u"it would take the settings file past %1 bytes"_s.arg(SettingsFileBudget::maximumBytes);
    if (cost.containers > held.containers
        && m_budgetContainers + cost.containers - held.containers > SettingsFileBudget::maximumContainers)
        return u"it would take the settings file past %1 lists and maps"_s.arg(SettingsFileBudget::maximumContainers);
    return {};
}

QMetaObject::Connection SettingsStore::watch(QStringList keys, const QObject *context, std::function<void()> onChange,
                                             Qt::ConnectionType type)
{
    return connect(
        this, &SettingsStore::changed, context,
        [keys = std::move(keys), onChange = std::move(onChange)](const QString &key) {
            if (keys.contains(key))
                onChange();
        },
        type);
}

void SettingsStore::sync()
{
    {
        QMutexLocker lock(&m_mutex);
        m_settings->sync();
    }
    // A change this sync refused is told at once where it may be: a sync at quit comes after the
    // last turn of the event loop.
    if (QThread::currentThread() == thread())
        tellRefused();
}

void SettingsStore::tellRefused()
{
    QList<SetAside> refused;
    {
        const QMutexLocker lock(&m_refusedMutex);
        refused.swap(m_refused);
    }
    for (const SetAside &change : std::as_const(refused))
        Q_EMIT changeRefused(change);
}
