// The badge of an application satellite: a letter or glyph and the colours that go with it, for
// the applications the island knows by name and a letter from the identifier for every other one.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

struct IslandAppBadge {
    QString letter;
    QList<QColor> gradient;

    // Linux desktop ids of a known application get its badge through the table of equivalents.
    [[nodiscard]] static IslandAppBadge forBundleID(const QString &bundleID);
};
