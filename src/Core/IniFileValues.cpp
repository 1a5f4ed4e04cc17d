#include "Core/IniFileValues.h"

#include <QStringDecoder>

#include <optional>

namespace
{
bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool endsLineOrValue(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

int octalDigit(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The one-letter escapes; any other letter after a backslash is dropped with it.
std::optional<char> letterEscape(char c)
{
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return std::nullopt;
    }
}

struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
};

// The next logical line from `position`: a line break inside quotes or after a backslash does not
// end it, nor does a comment that starts it (the comment is skipped and the line begins after).
// A ";" elsewhere outside quotes ends the line. Empty only at the end of the data.
Line nextLine(QByteArrayView data, qsizetype &position)
{
    const qsizetype size = data.size();
    Line line;
    line.start = position;
    while (line.start < size && isLineSpace(data[line.start]))
        ++line.start;
    bool inQuotes = false;
    qsizetype i = line.start;
    while (i < size) {
        const char c = data[i];
        ++i;
        if (!endsLineOrValue(c))
            continue;
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char after = data[i];
                    if ((escaped == '\n' && after == '\r') || (escaped == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (i == line.start + 1) {
            // A comment: skipped to the line's end, and the spaces after it.
            while (i < size && data[i] != '\n' && data[i] != '\r')
                ++i;
            while (i < size && isLineSpace(data[i]))
                ++i;
            line.start = i;
        } else if (!inQuotes) {
            --i;
            break;
        }
    }
    position = i;
    line.length = i - line.start;
    return line;
}

void chopSpaces(QString &text, qsizetype limit)
{
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}
}

namespace IniFileValues
{
Value unescaped(QByteArrayView raw)
{
    Value value;
    QString &current = value.text;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const qsizetype size = raw.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool currentIsQuoted = false;
    // Spaces before this point came from escapes or quotes and are kept.
    qsizetype chopLimit = 0;
    const auto skipSpaces = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        chopLimit = current.size();
    };
    // An escape at the very end leaves the text as it stands, trailing spaces and all.
    bool endedInEscape = false;
    skipSpaces();
    while (i < size && !endedInEscape) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= size) {
                endedInEscape = true;
                break;
            }
            const char escape = raw[i++];
            if (const std::optional<char> letter = letterEscape(escape)) {
                current += QLatin1Char(*letter);
            } else if (escape == 'x' || octalDigit(escape) >= 0) {
                const bool hex = escape == 'x';
                if (hex && i >= size) {
                    endedInEscape = true;
                    break;
                }
                if (!hex || hexDigit(raw[i]) >= 0) {
                    // Digits run on as long as they come; the code point keeps its low 16 bits.
                    char16_t code = hex ? 0 : char16_t(octalDigit(escape));
                    for (int digit; i < size && (digit = hex ? hexDigit(raw[i]) : octalDigit(raw[i])) >= 0; ++i)
                        code = char16_t((code << (hex ? 4 : 3)) + digit);
                    current += QChar(code);
                    endedInEscape = i >= size;
                }
            } else if (escape == '\n' || escape == '\r') {
                if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != escape)
                    ++i;
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            currentIsQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            if (!currentIsQuoted)
                chopSpaces(current, chopLimit);
            value.isList = true;
            value.items.append(current);
            current.clear();
            currentIsQuoted = false;
            ++i;
            skipSpaces();
        } else {
            qsizetype end = i + 1;
            while (end < size && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            current += fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    if (!endedInEscape && !currentIsQuoted)
        chopSpaces(current, chopLimit);
    if (value.isList) {
        value.items.append(current);
        current.clear();
    }
    return value;
}

QList<Entry> entries(QByteArrayView content)
{
    const qsizetype bom = content.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QList<Entry> found;
    QByteArray section;
    qsizetype position = bom;
    for (Line line = nextLine(content, position); line.length > 0; line = nextLine(content, position)) {
        const QByteArrayView text = content.sliced(line.start, line.length);
        if (text.front() == '[') {
            // The name runs to the first "]" on the line, or to its end without one.
            const qsizetype close = text.indexOf(']');
            section = text.sliced(1, (close < 0 ? text.size() : close) - 1).trimmed().toByteArray();
            continue;
        }
        // A line without a key holds no value.
        if (line.equals < 0)
            continue;
        QByteArrayView key = content.sliced(line.start, line.equals - line.start);
        while (!key.isEmpty() && (key.back() == ' ' || key.back() == '\t'))
            key.chop(1);
        found.append({section, key.toByteArray(), line.equals + 1, line.start + line.length - line.equals - 1,
                      line.start, line.start + line.length});
    }
    return found;
}

QList<Value> read(QByteArrayView content)
{
    QList<Value> values;
    for (const Entry &entry : entries(content)) {
        Value value = unescaped(content.sliced(entry.valueStart, entry.valueSize));
        value.section = entry.section;
        value.key = entry.key;
        value.bytes = entry.valueSize;
        values.append(std::move(value));
    }
    return values;
}
}
