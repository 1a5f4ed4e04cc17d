// Paths the build hands a test program (its helper programs, scripts, QML galleries, fixtures) are
// written relative to the build tree's root, and read here against that root, which is found from
// the running program: the build put it inside the tree. Written out whole, such a path would
// differ in every clone, and the compiler cache would miss every file that holds one.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace BuildTree
{
// The nearest folder above the running program that holds the build's CMakeCache.txt.
inline const QDir &root()
{
    static const QDir found = [] {
        QDir dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absoluteDir();
        while (!dir.exists(QStringLiteral("CMakeCache.txt"))) {
            if (!dir.cdUp()) {
                std::fprintf(stderr, "This test program is not inside a build tree (no CMakeCache.txt above it)\n");
                std::abort();
            }
        }
        return dir;
    }();
    return found;
}

// `relative`, as the build wrote it, made absolute.
inline QString path(const char *relative)
{
    return QDir::cleanPath(root().absoluteFilePath(QString::fromUtf8(relative)));
}
}
