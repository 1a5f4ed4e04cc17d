// What the fuzz targets share: a private scratch folder for the readers that only take files,
// and the check that turns a broken promise of the code under test into a crash the fuzzer keeps.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace FuzzSupport
{
// A path named `name` inside a 0700 folder that lives as long as the process.
[[nodiscard]] QString scratchPath(const QString &name);
// Replaces the file at `path` with `bytes` (0600); aborts when the scratch folder is unusable,
// since every later input would test nothing.
void writeScratchFile(const QString &path, const QByteArray &bytes);
// `bytes` cut into the reads a network transfer could bring: each of 1 to 16 bytes, the lengths
// drawn from `step`'s bits in turn, so a line, a line break or a character falls across two.
[[nodiscard]] QList<QByteArray> cutIntoReads(const QByteArray &bytes, quint8 step);
[[noreturn]] void fail(const char *condition, const char *file, int line);
}

// Holds in the fuzzer and in the replay alike, unlike assert() in a release build.
#define FUZZ_CHECK(condition) \
    do { \
        if (!(condition)) \
            FuzzSupport::fail(#condition, __FILE__, __LINE__); \
    } while (false)

// The entry point libFuzzer calls; the replay build renames it per target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
