#include "Core/IniCodec.h"

#include <QFile>
#include <QTemporaryFile>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Qt keeps what a closed settings object read, for a later one of the same path, unless the file
// it last saw was empty: emptied and read again, a scratch copy's settings stay nowhere in memory.
void forget(QSettings &settings)
{
    QFile::resize(settings.fileName(), 0);
    settings.sync();
}

std::unique_ptr<QTemporaryFile> scratch(const QString &folder)
{
    auto file = std::make_unique<QTemporaryFile>(folder + u"/.nolvar-settings-XXXXXX"_s);
    if (!file->open())
        return nullptr;
    return file;
}
}

namespace IniCodec
{
std::optional<QSettings::SettingsMap> read(const QByteArray &content, const QString &folder)
{
    auto file = scratch(folder);
    if (!file || file->write(content) != content.size() || !file->flush())
        return std::nullopt;
    QSettings::SettingsMap settings;
    QSettings reader(file->fileName(), QSettings::IniFormat);
    for (const QString &key : reader.allKeys())
        settings.insert(key, reader.value(key));
    forget(reader);
    return settings;
}

std::optional<QByteArray> written(const QSettings::SettingsMap &settings, const QString &folder)
{
    auto file = scratch(folder);
    if (!file)
        return std::nullopt;
    QSettings writer(file->fileName(), QSettings::IniFormat);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        writer.setValue(it.key(), it.value());
    writer.sync();
    // The writer replaces the scratch file rather than writing into it: read it by its name.
    QFile result(file->fileName());
    std::optional<QByteArray> content;
    if (writer.status() == QSettings::NoError && result.open(QIODevice::ReadOnly))
        content = result.readAll();
    forget(writer);
    return content;
}
}
