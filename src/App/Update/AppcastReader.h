// Reads the update feed: an RSS channel whose items name a build, a display version and a signed
// archive; picks the newest item meant for this system.
#pragma once

#include "App/Update/AppcastItem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace AppcastReader
{
// Every item with a build number and an archive; an error text when the feed is no RSS channel.
struct Result {
    QList<AppcastItem> items;
    QString error;
};
[[nodiscard]] Result parse(const QByteArray &xml);

// The item with the highest build above `currentBuild`; none when nothing newer is offered.
[[nodiscard]] std::optional<AppcastItem> newestAbove(const QList<AppcastItem> &items, qint64 currentBuild);
}
