// The saved contents of the clipboard: per item, each type with its bytes, in order.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct PasteboardSnapshot {
    using Item = QList<QPair<QString, QByteArray>>;
    QList<Item> items;

    [[nodiscard]] bool isEmpty() const { return items.isEmpty(); }
    friend bool operator==(const PasteboardSnapshot &, const PasteboardSnapshot &) = default;
};
