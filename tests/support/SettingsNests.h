// Settings files holding one value nested `depth` deep, in each of the ways the INI reader takes
// a streamed variant: the container kinds it decodes by recursion (by number or by type name),
// the spellings of the "@Variant(" marker it accepts, and the escapes (or raw bytes) it undoes.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

namespace SettingsNests
{
enum class Container { list, map, hash, pair, listByName, mapByName, listByTemplateName };
enum class Marker { plain, octal, hex, quoted, inList, dateTime, upperHex };
// How each byte of the stream is written: as the app's own writer escapes it, in octal, in hex
// runs the reader cuts to 16 bits, raw (UTF-8 above 0x7f, escapes only where the line needs), or
// in hex runs again with upper-case digits.
enum class Spelling { writersEscapes, octal, wrappingHex, raw, upperHex };

inline constexpr Container containers[] = {Container::list,
                                           Container::map,
                                           Container::hash,
                                           Container::pair,
                                           Container::listByName,
                                           Container::mapByName,
                                           Container::listByTemplateName};
inline constexpr Marker markers[] = {Marker::plain,  Marker::octal,    Marker::hex,     Marker::quoted,
                                     Marker::inList, Marker::dateTime, Marker::upperHex};
inline constexpr Spelling spellings[] = {Spelling::writersEscapes, Spelling::octal, Spelling::wrappingHex,
                                         Spelling::raw, Spelling::upperHex};

// The binary stream of a value `depth` containers deep around an empty list, in `version`.
inline QByteArray stream(Container container, int depth, QDataStream::Version version)
{
    const auto header = [version](QDataStream &out, quint32 type, const char *name) {
        if (name) {
            out << quint32(version < QDataStream::Qt_5_0 ? 127 : 1024);
            if (version >= QDataStream::Qt_4_2)
                out << qint8(0);
            out << QByteArray(name);
            return;
        }
        out << type;
        if (version >= QDataStream::Qt_4_2)
            out << qint8(0);
    };
    QByteArray opening;
    QByteArray closing;
    {
        QDataStream out(&opening, QIODevice::WriteOnly);
        out.setVersion(version);
        switch (container) {
        case Container::list:
            header(out, 9, nullptr);
            out << quint32(1);
            break;
        case Container::listByName:
            header(out, 0, "QVariantList");
            out << quint32(1);
            break;
        case Container::listByTemplateName:
            header(out, 0, "QList<QVariant>");
            out << quint32(1);
            break;
        case Container::map:
        case Container::hash:
            header(out, container == Container::map ? 8 : 28, nullptr);
            out << quint32(1) << QStringLiteral("k");
            break;
        case Container::mapByName:
            header(out, 0, "QVariantMap");
            out << quint32(1) << QStringLiteral("k");
            break;
        case Container::pair:
            header(out, 58, nullptr);
            break;
        }
        if (container == Container::pair) {
            QDataStream second(&closing, QIODevice::WriteOnly);
            second.setVersion(version);
            header(second, 10, nullptr);
            second << QStringLiteral("v");
        }
    }
    QByteArray innermost;
    {
        QDataStream out(&innermost, QIODevice::WriteOnly);
        out.setVersion(version);
        header(out, 9, nullptr);
        out << quint32(0);
    }
    return opening.repeated(depth) + innermost + closing.repeated(depth);
}

inline bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// `bytes` as the value text of an INI line, so that the reader gives each back as one character.
inline QByteArray spelled(const QByteArray &bytes, Spelling spelling)
{
    QByteArray out;
    // A hex or octal escape runs on through the digits after it: a digit written next is escaped.
    bool afterHex = false;
    bool afterOctal = false;
    for (const char c : bytes) {
        const auto byte = uchar(c);
        const bool special = c == '\\' || c == '"' || c == ',' || c == ';' || c == '\n' || c == '\r';
        const bool digitAfterEscape = (afterHex && isHexDigit(c)) || (afterOctal && c >= '0' && c <= '7');
        const bool printable = byte >= 0x20 && byte < 0x7f;
        const bool plain = !special && !digitAfterEscape && (printable || (spelling == Spelling::raw && byte < 0x80));
        afterHex = afterOctal = false;
        if (plain) {
            out += c;
            continue;
        }
        if (spelling == Spelling::raw && byte >= 0x80 && !digitAfterEscape) {
            out += QString(QChar(byte)).toUtf8();
            continue;
        }
        switch (spelling) {
        case Spelling::octal:
            out += '\\' + QByteArray::number(byte, 8);
            afterOctal = true;
            break;
        case Spelling::wrappingHex:
            // 0x1000 shifted by two digits leaves nothing in the low 16 bits.
            out += "\\x1000" + QByteArray::number(byte, 16).rightJustified(2, '0');
            afterHex = true;
            break;
        case Spelling::upperHex:
            // As the wrapping hex, with letters in every escape: 0xFEED00 shifted by two digits
            // leaves nothing in the low 16 bits either.
            out += "\\xFEED00" + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
            afterHex = true;
            break;
        case Spelling::writersEscapes:
        case Spelling::raw:
            if (byte == 0) {
                out += "\\0";
                afterOctal = true;
            } else if (c == '\t') {
                out += "\\t";
            } else if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else if (c == '\\' || c == '"') {
                out += '\\';
                out += c;
            } else {
                out += "\\x" + QByteArray::number(byte, 16);
                afterHex = true;
            }
            break;
        }
    }
    return out;
}

// A settings file whose "nolvar.interfaceLanguage" holds the nest (the key read at every launch).
inline QByteArray file(Marker marker, Spelling spelling, Container container, int depth)
{
    const bool dateTime = marker == Marker::dateTime;
    const QByteArray body = spelled(stream(container, depth, dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0),
                                    spelling)
        + ')';
    QByteArray value;
    switch (marker) {
    case Marker::plain:
        value = "@Variant(" + body;
        break;
    case Marker::octal:
        value = "@\\126ariant(" + body;
        break;
    case Marker::hex:
        // A hex escape runs on through hex digits: the "a" after it is written in octal.
        value = "@\\x56\\141riant(" + body;
        break;
    case Marker::upperHex:
        // "n" as 0x6E: the "t" after it ends the escape.
        value = "@Varia\\x6Et(" + body;
        break;
    case Marker::quoted:
        value = "\"@Variant(" + body + '"';
        break;
    case Marker::inList:
        value = "first, @Variant(" + body;
        break;
    case Marker::dateTime:
        value = "@DateTime(" + body;
        break;
    }
    return "[General]\nkept=true\nnolvar.interfaceLanguage=" + value + '\n';
}
}
