/*
 * Builds a table of load segments and function symbols from an ELF file, and answers lookups after
 * the file is closed again. load maps the file, copies each header out through a bounds check and
 * sorts the functions by start address. A lookup takes two steps: addressOfFileOffset converts a
 * file position to a link-time address, and functionAt searches the sorted functions for it. Names
 * stay offsets into one copied string table until a symbol is returned.
 */
#include "Platform/CrashReporting/ElfSymbolTable.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <elf.h>

namespace
{
template<typename T>
bool readAt(const QByteArray &data, quint64 offset, T *out)
{
    // Compares with the room that is left, because offset plus size could wrap around for a huge
    // offset taken from the file.
    if (offset > quint64(data.size()) || quint64(data.size()) - offset < sizeof(T))
        return false;
    // Copied and not cast, since a structure in the file need not be aligned for T.
    std::memcpy(out, data.constData() + offset, sizeof(T));
    return true;
}

bool isNativeElf64(const Elf64_Ehdr &header)
{
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return false;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Header fields are used as they lie in the file, so the other byte order would give wrong
    // numbers.
    return header.e_ident[EI_DATA] == ELFDATA2LSB;
#else
    return header.e_ident[EI_DATA] == ELFDATA2MSB;
#endif
}
}

std::optional<ElfSymbolTable> ElfSymbolTable::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return std::nullopt;
    // Mapped, not read: a debug build's executable is large and only its tables are needed.
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return std::nullopt;
    // This array only points into the mapping and is valid while the file is open, so nothing that
    // refers to it may leave this function.
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(file.size()));
    Elf64_Ehdr header{};
    if (!readAt(data, 0, &header) || !isNativeElf64(header))
        return std::nullopt;

    ElfSymbolTable table;
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(data, header.e_phoff + i * header.e_phentsize, &segment))
            return std::nullopt;
        if (segment.p_type == PT_LOAD)
            table.m_segments.push_back({segment.p_offset, segment.p_filesz, segment.p_vaddr});
    }

    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        if (!readAt(data, header.e_shoff + i * header.e_shentsize, &sections[i]))
            return std::nullopt;
    }
    // A stripped file still has its dynamic symbols.
    for (const Elf64_Word wanted : {Elf64_Word(SHT_SYMTAB), Elf64_Word(SHT_DYNSYM)}) {
        // The sh_link of a symbol table is the index of the section with its names. The entry size
        // must match Elf64_Sym, because the loop below steps by that size.
        const auto found = std::find_if(sections.begin(), sections.end(), [wanted](const Elf64_Shdr &s) { return s.sh_type == wanted; });
        if (found == sections.end() || found->sh_link >= sections.size() || found->sh_entsize != sizeof(Elf64_Sym))
            continue;
        const Elf64_Shdr &names = sections[found->sh_link];
        if (names.sh_offset > quint64(data.size()) || quint64(data.size()) - names.sh_offset < names.sh_size)
            continue;
        // A deep copy: the mapping goes when the file closes.
        table.m_names = QByteArray(data.constData() + names.sh_offset, qsizetype(names.sh_size));
        for (quint64 offset = 0; offset + sizeof(Elf64_Sym) <= found->sh_size; offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            if (!readAt(data, found->sh_offset + offset, &symbol))
                break;
            // Symbols with address zero, such as imported functions, have no code here. The check
            // on the name offset lets functionAt subtract it from the table size without wrapping.
            if (ELF64_ST_TYPE(symbol.st_info) == STT_FUNC && symbol.st_value != 0 && symbol.st_name < names.sh_size)
                table.m_functions.push_back({symbol.st_value, symbol.st_size, symbol.st_name});
        }
        // The dynamic symbols are read only if no function was found so far. That also keeps
        // m_names paired with m_functions: it is replaced only while no stored function refers to
        // it.
        if (!table.m_functions.empty())
            break;
    }
    // functionAt does a binary search and needs this order.
    std::sort(table.m_functions.begin(), table.m_functions.end(),
              [](const Function &a, const Function &b) { return a.address < b.address; });
    return table;
}

std::optional<quint64> ElfSymbolTable::addressOfFileOffset(quint64 fileOffset) const
{
    // A segment at file offset 0x1000 with address 0x401000 turns offset 0x1233 into 0x401233.
    // Only bytes present in the file count, so the zero-filled rest of a segment has no match.
    for (const Segment &segment : m_segments) {
        if (fileOffset >= segment.fileOffset && fileOffset - segment.fileOffset < segment.fileSize)
            return segment.address + (fileOffset - segment.fileOffset);
    }
    return std::nullopt;
}

std::optional<ElfSymbolTable::Symbol> ElfSymbolTable::functionAt(quint64 address) const
{
    // Finds the first function that starts after the address, then walks back. With A at 0x1000 of
    // size 0x100 and B at 0x1040 of size 0x10, address 0x1080 lies past the end of B and is given
    // to A.
    auto after = std::upper_bound(m_functions.begin(), m_functions.end(), address,
                                  [](quint64 value, const Function &f) { return value < f.address; });
    // Symbols may nest or overlap (aliases); the closest start that still covers the address wins.
    while (after != m_functions.begin()) {
        --after;
        // A symbol of size zero counts as one byte and so matches only its exact start.
        if (address - after->address < std::max<quint64>(after->size, 1)) {
            const char *name = m_names.constData() + after->nameOffset;
            // The length is capped at the end of the table, in case the last name has no
            // terminator.
            return Symbol{QString::fromUtf8(name, qstrnlen(name, size_t(m_names.size()) - after->nameOffset)), after->address};
        }
        // Ends the walk once a start more than 1 MiB below the address has been tried, so an
        // address in a gap does not scan the whole list.
        if (after->address + (1 << 20) < address)
            break;
    }
    return std::nullopt;
}
