/*
 * Keeps one mutex-guarded map per process from key to temporary file, so threads asking for the
 * same key share one path.
 */
#include "Platform/Speech/SharedTemporaryFiles.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <map>
#include <memory>
#include <mutex>

QString SharedTemporaryFiles::pathOf(const QByteArray &key, const std::function<bool(QIODevice &out)> &write)
{
    static std::mutex lock;
    static std::map<QByteArray, std::unique_ptr<QTemporaryFile>> written;
    std::lock_guard guard(lock);
    if (const auto at = written.find(key); at != written.end())
        return at->second->fileName();
    auto file = std::make_unique<QTemporaryFile>();
    // The file stays open in the map, so without the flush a reader opening it by path could miss
    // bytes still buffered.
    if (!file->open() || !write(*file) || !file->flush())
        return {};
    return written.emplace(key, std::move(file)).first->second->fileName();
}

QByteArray SharedTemporaryFiles::identityOf(const QString &path)
{
    const QFileInfo info(path);
    return QFile::encodeName(info.absoluteFilePath()) + ' ' + QByteArray::number(info.size()) + ' '
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
}
