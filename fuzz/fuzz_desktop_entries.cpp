// The installed applications' `.desktop` files, which any package or the user can write: whatever
// the file holds, the entry read from it names the file it came from, its name is one of the
// names it lists, and the program of its Exec line is a bare file name.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Platform/Workspace/DesktopEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = FuzzSupport::scratchPath(QStringLiteral("fuzz.desktop"));
    FuzzInput input(data, size);
    const QString locale = input.takeTextField('\n');
    FuzzSupport::writeScratchFile(path, input.takeRest());

    const auto entry = DesktopEntry::read(path, QStringLiteral("fuzz"), locale);
    if (!entry)
        return 0;
    FUZZ_CHECK(entry->filePath == path && entry->id == QStringLiteral("fuzz"));
    FUZZ_CHECK(entry->name.isEmpty() || entry->names.contains(entry->name));
    FUZZ_CHECK(!entry->executableName().contains(u'/'));
    return 0;
}
