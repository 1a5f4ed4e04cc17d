// Where the looping videos come from: compiled in under :/Nolvar/Videos/, or installed under the
// data folders as nolvar/videos/ (the user's first, then the system's). A name is a plain base
// name: nothing with a path in it is looked up.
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
};
