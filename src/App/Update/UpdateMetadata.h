// The signed statement of what one release is: its version, build, archive file name and the
// archive's SHA-256. Signed beside the archive itself, so that an old signed archive cannot be
// offered under a newer build or another name.
#pragma once

#include "App/Update/AppcastItem.h"

#include <QByteArray>
#include <QString>

namespace UpdateMetadata
{
// The archive's file name as the feed's link gives it; empty when the link names none.
[[nodiscard]] QString archiveFileName(const AppcastItem &item);
// The exact bytes the metadata signature covers; empty when a field cannot be stated
// unambiguously (a line break of any kind in it, a hash that is not 64 lower-case hexadecimal digits).
[[nodiscard]] QByteArray signedText(const AppcastItem &item);
// True only when the item's metadata signature holds for its fields under `publicKey`.
[[nodiscard]] bool verify(const AppcastItem &item, const QString &publicKey);
}
