#include "Core/SettingsFileCheck.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes the INI reader hands on, its escapes undone as it undoes them: "\0", "\t", "\x1c",
// octal and the one-letter escapes, and a backslash at a line's end joining the next line.
// Unknown escapes keep their letter; nothing here needs to be exact beyond the escapes that can
// spell a variant's type.
QByteArray unescaped(const QByteArray &content)
{
    QByteArray out;
    out.reserve(content.size());
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c != '\\' || i + 1 >= content.size()) {
            out.append(c);
            continue;
        }
        const char next = content[++i];
        if (next == '\n')
            continue;
        if (next == '\r') {
            if (i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
            continue;
        }
        if (next == 'x') {
            unsigned value = 0;
            while (i + 1 < content.size() && hexValue(content[i + 1]) >= 0)
                value = (value * 16 + unsigned(hexValue(content[++i]))) & 0xffff;
            out.append(char(value & 0xff));
            continue;
        }
        if (isOctal(next)) {
            unsigned value = unsigned(next - '0');
            while (i + 1 < content.size() && isOctal(content[i + 1]))
                value = (value * 8 + unsigned(content[++i] - '0')) & 0xffff;
            out.append(char(value & 0xff));
            continue;
        }
        switch (next) {
        case 'a':
            out.append('\a');
            break;
        case 'b':
            out.append('\b');
            break;
        case 'f':
            out.append('\f');
            break;
        case 'n':
            out.append('\n');
            break;
        case 'r':
            out.append('\r');
            break;
        case 't':
            out.append('\t');
            break;
        case 'v':
            out.append('\v');
            break;
        default:
            out.append(next);
            break;
        }
    }
    return out;
}

// A streamed variant begins with its type as four bytes, big-endian; a container's element count
// follows (or, in later stream formats, a null flag), whose first byte is 0 or 1 for anything the
// reader could hold. Counted are the types that hold further variants: map (8), list (9), hash (28)
// and pair (58).
int containerCount(const QByteArray &bytes)
{
    int count = 0;
    for (qsizetype i = 0; i + 4 < bytes.size(); ++i) {
        if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 0)
            continue;
        const char type = bytes[i + 3];
        const char next = bytes[i + 4];
        if ((type == 8 || type == 9 || type == 28 || type == 58) && (next == 0 || next == 1))
            ++count;
    }
    return count;
}
}

namespace SettingsFileCheck
{
QString refusalOfContent(const QByteArray &content)
{
    if (content.size() > maximumBytes)
        return u"the file holds %1 bytes, more than %2"_s.arg(content.size()).arg(maximumBytes);
    // Plain text never holds a stream's zero bytes: only a file with variants is worth undoing.
    if (!content.contains("@Variant("))
        return {};
    if (const int containers = containerCount(unescaped(content)); containers > maximumContainers)
        return u"the file nests %1 lists or maps, more than %2"_s.arg(containers).arg(maximumContainers);
    return {};
}

QString refusalOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.size() > maximumBytes)
        return u"the file holds %1 bytes, more than %2"_s.arg(info.size()).arg(maximumBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return refusalOfContent(file.read(maximumBytes + 1));
}
}
