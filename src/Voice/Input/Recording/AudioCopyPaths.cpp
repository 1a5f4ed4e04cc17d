/*
 * Swaps only the last suffix, so "a.b.wav" becomes "a.b.x.wav"; a name without one simply gains
 * the extension.
 */
#include "Voice/Input/Recording/AudioCopyPaths.h"

#include <QDir>
#include <QFileInfo>

QString AudioCopyPaths::beside(const QString &inputPath, const QString &extension)
{
    const QFileInfo input(inputPath);
    const QString name = input.suffix().isEmpty() ? input.fileName() : input.completeBaseName();
    return QDir(input.path()).filePath(name + u'.' + extension);
}
