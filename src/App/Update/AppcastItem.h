// One release the update feed offers: its versions, archive, signature and notes.
#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

struct AppcastItem {
    QString title;
    // The build number as text ("212"), compared as an integer with the running build.
    QString version;
    // What the user reads ("1.4"); the build when the feed gives none.
    QString displayVersion;
    QUrl downloadURL;
    qint64 length = 0;
    // Base64 Ed25519 signature of the archive.
    QString edSignature;
    // The archive's SHA-256 in lower-case hexadecimal, and the base64 Ed25519 signature of the
    // release's metadata (UpdateMetadata) that covers it.
    QString archiveSha256;
    QString metadataSignature;
    QString releaseNotes;

    friend bool operator==(const AppcastItem &, const AppcastItem &) = default;
};

Q_DECLARE_METATYPE(AppcastItem)
