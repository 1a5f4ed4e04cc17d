/*
 * Builds the log text of a failed audio-file operation from its kind, path and optional detail.
 */
#include "Platform/AudioFiles/AudioFileError.h"

using namespace Qt::StringLiterals;

QString AudioFileError::message() const
{
    QString what;
    switch (kind) {
    case Kind::OpenFailed:
        what = u"cannot open audio file"_s;
        break;
    case Kind::ReadFailed:
        what = u"cannot read audio file"_s;
        break;
    case Kind::Unreadable:
        what = u"unusable audio"_s;
        break;
    case Kind::WriteFailed:
        what = u"cannot write audio file"_s;
        break;
    }
    // With detail "disk full" this ends as "cannot write audio file a.wav: disk full".
    QString text = what + u' ' + path;
    if (!detail.isEmpty())
        text += u": "_s + detail;
    return text;
}
