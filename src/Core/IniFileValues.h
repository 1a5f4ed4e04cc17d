// The values of an INI settings file as the settings reader takes them apart before it decodes
// any of them: its lines, comments, quotes, lists and escapes, undone exactly as it undoes them.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace IniFileValues
{
struct Value {
    // Comma-separated outside quotes: `items` holds the parts and `text` is unused.
    bool isList = false;
    QString text;
    QStringList items;
    // The section and the key as the file spells them, escapes not undone; the section is empty
    // before the first section line.
    QByteArray section;
    QByteArray key;
    // What the value takes of the file, from after the "=" to the end of its line.
    qsizetype bytes = 0;
};

// Where a line with a key lies in the file, read without undoing any escape.
struct Entry {
    // As in Value.
    QByteArray section;
    QByteArray key;
    // The value, from after the "=" to the end of its line, and the whole line.
    qsizetype valueStart = 0;
    qsizetype valueSize = 0;
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0;
};

// Every line with a key, in every section, in the order of the file.
[[nodiscard]] QList<Entry> entries(QByteArrayView content);
// Every value of every section, in the order of the file.
[[nodiscard]] QList<Value> read(QByteArrayView content);
// One value's bytes, the text after its line's "=".
[[nodiscard]] Value unescaped(QByteArrayView raw);
}
