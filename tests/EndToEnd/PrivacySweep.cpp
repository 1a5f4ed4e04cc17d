/*
 * Turns each registered value into the byte patterns it could take in a file, then reads each file
 * under the roots whole and looks for those patterns in its bytes and in what they inflate to. The
 * add methods fill the lists that the searches read as they stand, so register values and folders
 * first. occurrences() reports matches without judging them; violations() drops those that a
 * needle's rule allows and then adds the findings about modes.
 */
#include "PrivacySweep.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace
{
// The part of `value`'s base64 that does not depend on its neighbours, for each of the three
// positions a value can start at inside a longer encoded text.
QList<PrivacySweep::Form> base64Forms(const QByteArray &value, const QString &name, QByteArray::Base64Options options)
{
    QList<PrivacySweep::Form> forms;
    // Zero bytes take the place of whatever precedes the value. A 5-byte value at offset 1 makes 6
    // bytes and so 8 characters; the first 2 mix in the zero byte and are dropped, and the other 6
    // are the pattern.
    for (int offset = 0; offset < 3; ++offset) {
        const QByteArray encoded = (QByteArray(offset, '\0') + value).toBase64(options | QByteArray::OmitTrailingEquals);
        // The first characters of a group that starts before the value carry bits of the bytes
        // before it; those of a group the value does not fill carry bits of the bytes after it.
        const qsizetype head = offset == 0 ? 0 : offset + 1;
        const qsizetype whole = (offset + value.size()) / 3 * 4;
        forms.append({u"%1@%2"_s.arg(name).arg(offset), encoded.mid(head, whole - head)});
    }
    return forms;
}

}

QByteArray PrivacySweep::gunzip(const QByteArray &data)
{
    // A gzip member takes at least 18 bytes, a 10-byte header and an 8-byte trailer. The size is
    // tested first so that the two magic bytes can be read.
    if (data.size() < 18 || uchar(data[0]) != 0x1f || uchar(data[1]) != 0x8b)
        return {};
    QByteArray out;
    z_stream stream{};
    // 16 + MAX_WBITS: the gzip wrapper, not zlib's.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    char buffer[16384];
    int status = Z_OK;
    // Output is appended before the status is judged, so a damaged or cut-off file still yields,
    // and has searched, the text inflated before the break.
    while (status != Z_DATA_ERROR && status != Z_MEM_ERROR && status != Z_NEED_DICT) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        if (status == Z_STREAM_END) {
            // Log files are often several members one after another.
            if (stream.avail_in == 0 || inflateReset(&stream) != Z_OK)
                break;
        } else if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
            // The input ended inside a member. A buffer filled to the brim goes round again
            // instead, as more output may be waiting.
            break;
        }
    }
    inflateEnd(&stream);
    return out;
}

QString PrivacySweep::Finding::toString() const
{
    QByteArray shown = context;
    // Matches can come from binary files, so only printable ASCII is kept: a UTF-16 "ab" shows as
    // "a.b.".
    for (char &c : shown) {
        if (uchar(c) < 0x20 || uchar(c) > 0x7e)
            c = '.';
    }
    // All four arguments go in with one call. Chained calls would take a "%20" in percent-encoded
    // context for a placeholder.
    return u"%1 (%2) in %3: …%4…"_s.arg(value, form, file, QString::fromLatin1(shown));
}

QString PrivacySweep::listed(const QList<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines.append(finding.toString());
    return lines.join(u'\n');
}

PrivacySweep::PrivacySweep(QStringList roots)
    : m_roots(std::move(roots))
{
}

QList<PrivacySweep::Form> PrivacySweep::formsOf(const QByteArray &value)
{
    QList<Form> forms{{u"raw"_s, value}};
    const QString text = QString::fromUtf8(value);
    // Two bytes a code unit in the host's byte order, without a byte order mark or terminator, so
    // the pattern also matches in the middle of a longer string.
    forms.append({u"utf-16"_s, QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)});
    forms += base64Forms(value, u"base64"_s, QByteArray::Base64Encoding);
    // The two alphabets differ in two characters only. A value whose encoding uses neither gives
    // the same patterns twice, and one match is then reported under both names.
    forms += base64Forms(value, u"base64url"_s, QByteArray::Base64UrlEncoding);
    const QByteArray percent = QUrl::toPercentEncoding(text);
    if (percent != value) {
        forms.append({u"percent"_s, percent});
        // Some encoders write the escapes' hex digits in lower case.
        QByteArray lower = percent;
        for (qsizetype i = 0; i + 2 < lower.size(); ++i) {
            if (lower[i] == '%') {
                lower[i + 1] = char(QChar::toLower(ushort(lower[i + 1])));
                lower[i + 2] = char(QChar::toLower(ushort(lower[i + 2])));
            }
        }
        // "a/b" gives "a%2Fb" and "a%2fb", but "a b" gives just "a%20b", whose escape has no
        // letters to lower.
        if (lower != percent)
            forms.append({u"percent-lower"_s, lower});
    }
    return forms;
}

void PrivacySweep::addSecret(const QString &name, const QString &value)
{
    m_needles.append({name, formsOf(value.toUtf8()), [](const QString &) { return false; }});
}

// violations() finds the rule again by `name`, and the first needle of that name decides, so each
// value needs a name of its own. `allowed` must be callable and is given the path as the search
// found it.
void PrivacySweep::addConfined(const QString &name, const QString &value, Allowed allowed)
{
    m_needles.append({name, formsOf(value.toUtf8()), std::move(allowed)});
}

QList<PrivacySweep::Finding> PrivacySweep::occurrences() const
{
    QList<Finding> found;
    for (const QString &root : m_roots) {
        // Sockets and fifos (no QDir::System) hold nothing at rest; links would lead out of the roots.
        QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                // This name belongs to no needle, so violations() finds no rule that could excuse
                // the file.
                found.append({path, u"(unreadable)"_s, file.errorString(), {}});
                continue;
            }
            const QByteArray bytes = file.readAll();
            const QByteArray inflated = gunzip(bytes);
            // Up to 40 bytes on either side of the match, clipped at both ends of the data: a
            // 16-byte match at 100 gives 96 bytes, one at 10 gives 66.
            const auto around = [](const QByteArray &haystack, qsizetype at, qsizetype length) {
                const qsizetype from = qMax(qsizetype(0), at - 40);
                return haystack.mid(from, at - from + length + 40);
            };
            for (const Needle &needle : m_needles) {
                for (const Form &form : needle.forms) {
                    // One finding for each form in each file, from its first match; the inflated
                    // text is tried only when the raw bytes lack that form.
                    if (const qsizetype at = bytes.indexOf(form.bytes); at >= 0)
                        found.append({path, needle.name, form.name, around(bytes, at, form.bytes.size())});
                    else if (const qsizetype inside = inflated.isEmpty() ? -1 : inflated.indexOf(form.bytes); inside >= 0)
                        found.append({path, needle.name, form.name + u" inside gzip"_s,
                                      around(inflated, inside, form.bytes.size())});
                }
            }
        }
    }
    return found;
}

void PrivacySweep::addPrivateFolder(const QString &folder)
{
    m_privateFolders.append(folder);
}

QList<PrivacySweep::Finding> PrivacySweep::looseModes() const
{
    QList<Finding> found;
    const auto check = [&found](const QString &path) {
        struct stat info {};
        // 0600 & 077 is 0 and passes; 0640 leaves 040 and is reported as "0640". lstat judges the
        // entry itself, not what a link points to.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || (info.st_mode & 077) == 0)
            return;
        found.append({path, u"loose mode"_s, u"0%1"_s.arg(info.st_mode & 07777, 3, 8, QChar(u'0')), {}});
    };
    for (const QString &folder : m_privateFolders) {
        // A folder that was never made holds nothing.
        if (!QFileInfo::exists(folder))
            continue;
        // The iterator lists only what lies inside, so the folder itself is checked here.
        check(folder);
        QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            check(entries.next());
    }
    return found;
}

QList<PrivacySweep::Finding> PrivacySweep::violations() const
{
    QList<Finding> found = occurrences();
    found.removeIf([this](const Finding &finding) {
        for (const Needle &needle : m_needles) {
            if (needle.name == finding.value)
                return needle.allowed(finding.file);
        }
        // An unreadable file might hold anything.
        return false;
    });
    // Added after the filter, so no needle's rule can excuse a loose mode.
    found += looseModes();
    return found;
}
