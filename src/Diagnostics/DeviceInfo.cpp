/*
 * Collects build, system and hardware facts into one DeviceInfo. The version and build helpers
 * return empty text for a missing value, so releaseString can fall back to "0" while current falls
 * back to "unknown".
 */
#include "Diagnostics/DeviceInfo.h"

#include "Core/BuildConfig.h"

#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
QString versionOrEmpty()
{
    return QString::fromLatin1(BuildConfig::version).trimmed();
}

// A build configured without a number carries zero or less.
QString buildNumberOrEmpty()
{
    return BuildConfig::buildNumber > 0 ? QString::number(BuildConfig::buildNumber) : QString();
}
}

QString DeviceInfo::hardwareModelIdentifier()
{
    QFile file(u"/sys/devices/virtual/dmi/id/product_name"_s);
    if (!file.open(QIODevice::ReadOnly))
        return u"unknown"_s;
    // Reads at most 256 bytes; the text is cut at the first NUL, if there is one, before trimming.
    const QByteArray raw = file.read(256);
    const QString model = QString::fromUtf8(raw.left(raw.indexOf('\0') < 0 ? raw.size() : raw.indexOf('\0'))).trimmed();
    return model.isEmpty() ? u"unknown"_s : model;
}

QString DeviceInfo::releaseString()
{
    const QString version = versionOrEmpty();
    const QString build = buildNumberOrEmpty();
    // Version "1.4" with build 27 gives "1.4+27"; with neither, "0+0".
    return (version.isEmpty() ? u"0"_s : version) + u'+' + (build.isEmpty() ? u"0"_s : build);
}

DeviceInfo DeviceInfo::current()
{
    DeviceInfo info;
    const QString version = versionOrEmpty();
    const QString build = buildNumberOrEmpty();
    info.appVersion = version.isEmpty() ? u"unknown"_s : version;
    info.appBuild = build.isEmpty() ? u"unknown"_s : build;
    info.osVersion = QSysInfo::prettyProductName() + u" ("_s + QSysInfo::kernelVersion() + u')';
    info.deviceModel = hardwareModelIdentifier();
    info.locale = QLocale::system().name();
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // A failed sysconf gives -1, which leaves the size at 0. Otherwise 4194304 pages of 4096
    // bytes, multiplied as 64-bit and shifted by 20, give 16384.
    if (pages > 0 && pageSize > 0)
        info.physicalMemoryMB = (qint64(pages) * qint64(pageSize)) >> 20;
    info.processorCount = QThread::idealThreadCount();
    return info;
}
