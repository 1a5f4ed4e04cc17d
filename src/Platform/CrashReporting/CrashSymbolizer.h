// Names the frames of a crash record in the run that follows it: which module held each
// address (from the crashed process's memory map), and which function, read from that module's
// ELF symbol table and demangled.
#pragma once

#include "Platform/CrashReporting/CrashEvent.h"
#include "Platform/CrashReporting/ElfSymbolTable.h"

#include <QByteArray>
#include <QList>

#include <memory>

class CrashSymbolizer
{
public:
    // `maps` is /proc/<pid>/maps of the crashed process. Without `readSymbolTables` frames get
    // their module and offset only.
    explicit CrashSymbolizer(const QByteArray &maps, bool readSymbolTables = true);

    // `returnAddress`: the address follows a call, so the call itself is looked up.
    [[nodiscard]] CrashEvent::StackFrame symbolize(quint64 address, bool returnAddress);

    [[nodiscard]] static QString demangled(const QString &name);

    // The calling thread's stack, named in this process; `skip` innermost frames left out.
    [[nodiscard]] static QList<CrashEvent::StackFrame> currentStack(int skip);

private:
    struct Mapping {
        quint64 start = 0;
        quint64 end = 0;
        quint64 fileOffset = 0;
        quint64 inode = 0;
        QString path;
    };

    [[nodiscard]] static std::shared_ptr<const ElfSymbolTable> tableFor(const Mapping &mapping);

    QList<Mapping> m_mappings;
    bool m_readSymbolTables = true;
};
