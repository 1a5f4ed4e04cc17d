// Reads a chosen library file as text: strict UTF-8 first, else the character set ICU detects in
// the bytes; a file above the size cap is refused before a byte of it is read. Any thread.
#pragma once

#include "Core/Outcome.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

// Why a file could not be read, in the interface language.
struct LibraryReadFailure {
    QString message;
};

class LibraryFileReader
{
    Q_DECLARE_TR_FUNCTIONS(LibraryFileReader)

public:
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

    // The file's text, or why it could not be read.
    [[nodiscard]] static Outcome<QString, LibraryReadFailure> readText(const QString &path);
    // The bytes as strict UTF-8, else in the detected character set; none when neither works.
    [[nodiscard]] static std::optional<QString> decode(const QByteArray &bytes);
};
