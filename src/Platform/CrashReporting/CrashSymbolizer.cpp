/*
 * Turns instruction addresses into frames with a module, an offset in its file and, where symbols
 * can be read, a function name. The constructor parses the text of a memory map into address
 * ranges. symbolize finds the range that holds an address, converts the address to a file offset
 * and asks that file's ELF table for the function there. currentStack sends the calling thread's
 * addresses down the same path, with the map of the live process.
 */
#include "Platform/CrashReporting/CrashSymbolizer.h"

#include <QFile>
#include <QMutex>

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <cstdlib>
#include <cxxabi.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{
// Shared by every symbolizer of the process: tables are loaded once per file. Null when the
// file could not be read or is no longer the file the crashed run loaded.
struct TableCache {
    QMutex mutex;
    QHash<QString, std::shared_ptr<const ElfSymbolTable>> tables;
};

TableCache &tableCache()
{
    static TableCache cache;
    return cache;
}
}

CrashSymbolizer::CrashSymbolizer(const QByteArray &maps, bool readSymbolTables)
    : m_readSymbolTables(readSymbolTables)
{
    // "start-end perms offset dev inode path"
    for (const QByteArray &line : maps.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A mapping without a file has five fields and is kept with an empty path; a shorter line,
        // such as the empty one at the end, is skipped.
        if (fields.size() < 5)
            continue;
        const qsizetype dash = fields[0].indexOf('-');
        bool okStart = false;
        bool okEnd = false;
        bool okOffset = false;
        Mapping mapping;
        mapping.start = fields[0].left(dash).toULongLong(&okStart, 16);
        mapping.end = fields[0].mid(dash + 1).toULongLong(&okEnd, 16);
        mapping.fileOffset = fields[2].toULongLong(&okOffset, 16);
        // The inode is decimal, unlike the hexadecimal addresses and offset.
        mapping.inode = fields[4].toULongLong();
        // A path may hold spaces; everything after the inode is the path.
        if (fields.size() > 5)
            mapping.path = QString::fromUtf8(fields.mid(5).join(' '));
        if (dash > 0 && okStart && okEnd && okOffset && mapping.start < mapping.end)
            m_mappings.append(mapping);
    }
}

std::shared_ptr<const ElfSymbolTable> CrashSymbolizer::tableFor(const Mapping &mapping)
{
    // The inode is part of the key, so a file that replaced another at the same path gets its own
    // entry.
    const QString key = mapping.path + u'#' + QString::number(mapping.inode);
    TableCache &cache = tableCache();
    // Held while the table loads, so a second thread that wants the same file waits for the result
    // and does not load it again.
    QMutexLocker lock(&cache.mutex);
    auto cached = cache.tables.constFind(key);
    if (cached == cache.tables.cend()) {
        std::shared_ptr<const ElfSymbolTable> table;
        struct stat info {};
        // An update may have replaced the file since: its symbols would name the wrong code.
        if (::stat(QFile::encodeName(mapping.path).constData(), &info) == 0 && quint64(info.st_ino) == mapping.inode) {
            if (auto loaded = ElfSymbolTable::load(mapping.path))
                table = std::make_shared<const ElfSymbolTable>(std::move(*loaded));
        }
        // A null table is stored too, so a file that failed once is not tried again in this
        // process.
        cached = cache.tables.insert(key, table);
    }
    return cached.value();
}

CrashEvent::StackFrame CrashSymbolizer::symbolize(quint64 address, bool returnAddress)
{
    CrashEvent::StackFrame frame;
    frame.instructionAddress = address;
    // A call can be the last instruction of its function. If the function spans 0x1000 to 0x100f,
    // the return address 0x1010 already belongs to the next one, while 0x100f still finds the
    // caller.
    const quint64 lookup = returnAddress && address > 0 ? address - 1 : address;
    for (const Mapping &mapping : std::as_const(m_mappings)) {
        if (lookup < mapping.start || lookup >= mapping.end)
            continue;
        frame.module = mapping.path;
        const quint64 fileOffset = lookup - mapping.start + mapping.fileOffset;
        // Uses the address as given, not the one looked up. With a range starting at 0x5000 and
        // file offset 0x1000, the return address 0x5234 is reported as 0x1234, while its function
        // is sought at 0x1233.
        frame.moduleOffset = address - mapping.start + mapping.fileOffset;
        // Ranges without a file, such as the stack or the heap, have an empty or bracketed path
        // and get no function name.
        if (m_readSymbolTables && mapping.path.startsWith(u'/')) {
            if (const auto table = tableFor(mapping)) {
                const std::optional<quint64> linked = table->addressOfFileOffset(fileOffset);
                if (linked) {
                    if (const auto symbol = table->functionAt(*linked))
                        frame.function = demangled(symbol->name);
                }
            }
        }
        break;
    }
    return frame;
}

QString CrashSymbolizer::demangled(const QString &name)
{
    const QByteArray mangled = name.toUtf8();
    int status = 0;
    char *readable = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
    // A plain C name does not demangle; the status is then not zero and the name is returned
    // unchanged. The buffer comes from malloc, hence the free below, which accepts null.
    const QString result = status == 0 && readable ? QString::fromUtf8(readable) : name;
    std::free(readable);
    return result;
}

QList<CrashEvent::StackFrame> CrashSymbolizer::currentStack(int skip)
{
    // At most 64 addresses are taken, innermost first, so a deeper stack loses its outermost
    // frames.
    void *addresses[64];
    const int count = unw_backtrace(addresses, 64);
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    CrashSymbolizer symbolizer(maps.readAll());
    QList<CrashEvent::StackFrame> frames;
    // The first address lies in this function itself.
    for (int i = skip + 1; i < count; ++i)
        frames.append(symbolizer.symbolize(reinterpret_cast<quintptr>(addresses[i]), true));
    return frames;
}
