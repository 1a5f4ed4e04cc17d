// Where the looping videos come from: compiled in under :/Nolvar/Videos/, installed under the
// data folders as nolvar/videos/ (the user's first, then the system's), or kept beside the program
// as an installed copy keeps them (../share/nolvar/videos from its folder; a build tree links the
// checked-in clips there). A name is a plain base name: nothing with a path in it is looked up.
// Qt's software scene graph draws no video: there the views keep their still pictures.
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class VideoResources : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The video `name`.`ext`, or an empty URL when there is none.
    Q_INVOKABLE [[nodiscard]] static QUrl locate(const QString &name, const QString &ext);
    // Whether this process's windows draw video at all.
    Q_INVOKABLE [[nodiscard]] static bool canShowVideo();
    // The same, for the program `program` (this process's own is /proc/self/exe).
    [[nodiscard]] static QUrl locateFor(const QString &program, const QString &name, const QString &ext);
};
