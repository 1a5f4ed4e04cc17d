// The function symbols of one 64-bit ELF file on disk, looked up by file offset, so frames of a
// process that has ended can be named from the files it had loaded.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class ElfSymbolTable
{
public:
    struct Symbol {
        QString name; // mangled, as the file stores it
        quint64 address = 0;
    };

    // Nothing when the file is missing or not a 64-bit ELF file of this machine's byte order.
    [[nodiscard]] static std::optional<ElfSymbolTable> load(const QString &path);

    // The link-time address of the byte at `fileOffset` of a loaded segment.
    [[nodiscard]] std::optional<quint64> addressOfFileOffset(quint64 fileOffset) const;
    // The function that holds `address` (the full symbol table when the file kept one, else
    // the dynamic one).
    [[nodiscard]] std::optional<Symbol> functionAt(quint64 address) const;

private:
    struct Segment {
        quint64 fileOffset = 0;
        quint64 fileSize = 0;
        quint64 address = 0;
    };
    struct Function {
        quint64 address = 0;
        quint64 size = 0;
        quint32 nameOffset = 0;
    };

    std::vector<Segment> m_segments;
    std::vector<Function> m_functions; // sorted by address
    QByteArray m_names;
};
