// Why an audio file could not be read, converted or written, and which file it was.
#pragma once

#include <QString>

struct AudioFileError {
    enum class Kind {
        // The file could not be opened; `detail` carries the reader's own words.
        OpenFailed,
        // Reading the opened file failed part-way; `detail` carries the reader's own words.
        ReadFailed,
        // Anything else: an empty file, no samples, a failed conversion, a buffer that cannot be made.
        Unreadable,
        // A file could not be created or written.
        WriteFailed,
    };

    Kind kind = Kind::Unreadable;
    // The recording's path; "/dev/null" for samples that came from memory.
    QString path;
    QString detail;

    // A developer-facing sentence for logs; user texts belong to the callers.
    [[nodiscard]] QString message() const;
};
