// What the next start reads of a crashed run: the crash record file, turned into the event that
// is reported, and the ELF symbol tables of the modules its memory map names.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Platform/CrashReporting/CrashRecord.h"
#include "Platform/CrashReporting/CrashRecordEvent.h"
#include "Platform/CrashReporting/CrashSymbolizer.h"
#include "Platform/CrashReporting/ElfSymbolTable.h"

namespace
{
void readRecord(const QByteArray &text)
{
    auto record = CrashRecord::parse(text);
    if (!record)
        return;
    // Symbol tables come from the files the map names: the fuzzer must not open files on this
    // machine by name, so the event is built from modules and offsets only.
    record->symbolisingTried = true;
    [[maybe_unused]] const CrashEvent event = CrashRecordEvent::fatalEvent(*record, {});
}

void readSymbolTable(FuzzInput &input)
{
    static const QString path = FuzzSupport::scratchPath(QStringLiteral("module.so"));
    const quint64 fileOffset = input.takeUInt64();
    const quint64 address = input.takeUInt64();
    FuzzSupport::writeScratchFile(path, input.takeRest());
    const auto table = ElfSymbolTable::load(path);
    if (!table)
        return;
    if (const auto linked = table->addressOfFileOffset(fileOffset)) {
        if (const auto symbol = table->functionAt(*linked))
            [[maybe_unused]] const QString name = CrashSymbolizer::demangled(symbol->name);
    }
    if (const auto symbol = table->functionAt(address)) {
        FUZZ_CHECK(symbol->address <= address);
        [[maybe_unused]] const QString name = CrashSymbolizer::demangled(symbol->name);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    if (input.takeByte() & 1)
        readSymbolTable(input);
    else
        readRecord(input.takeRest());
    return 0;
}
