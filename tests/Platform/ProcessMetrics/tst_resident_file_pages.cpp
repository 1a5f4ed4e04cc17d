// Handing back the resident pages of mapped files, on a file of this test's own on a disk: the
// pages of a read-only mapping leave the resident size and read the same again, a writable
// mapping keeps its pages, and a maps file that cannot be read hands back nothing.
#include "Platform/ProcessMetrics/ResidentFilePages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mman.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace
{
constexpr qsizetype fileSize = 4 * 1024 * 1024;
constexpr long tmpfsMagic = 0x01021994;

// The resident KiB of the mapping that starts at `start`, from this process's smaps.
qint64 residentKiB(const void *start)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray::number(quintptr(start), 16) + '-';
    bool inside = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        // A mapping's line begins with its range; the figures under it with their names.
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.contains('-') && !first.endsWith(':')) {
            inside = first.startsWith(prefix);
            continue;
        }
        if (inside && line.startsWith("Rss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

quint64 sumOf(const unsigned char *bytes)
{
    quint64 sum = 0;
    for (qsizetype at = 0; at < fileSize; at += 512)
        sum += bytes[at];
    return sum;
}
}

class TestResidentFilePages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder{QDir::current().filePath(QStringLiteral("resident-pages-XXXXXX"))};
    QString m_file;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        struct statfs system {
        };
        QCOMPARE(statfs(QFile::encodeName(m_folder.path()).constData(), &system), 0);
        // Memory-backed files have no disk to read their pages again from.
        if (long(system.f_type) == tmpfsMagic)
            QSKIP("the build tree is on tmpfs");
        m_file = m_folder.filePath(QStringLiteral("mapped.bin"));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes(fileSize, Qt::Uninitialized);
        for (qsizetype at = 0; at < fileSize; ++at)
            bytes[at] = char(at * 31 % 251);
        QCOMPARE(file.write(bytes), fileSize);
        QVERIFY(file.flush());
        // Clean pages: a dirty one would wait for its write first.
        QCOMPARE(fsync(file.handle()), 0);
    }

    void readOnlyPagesGoAndComeBack()
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto *mapped = static_cast<const unsigned char *>(
            mmap(nullptr, fileSize, PROT_READ, MAP_PRIVATE, file.handle(), 0));
        QVERIFY(mapped != MAP_FAILED);
        const quint64 sum = sumOf(mapped);
        QVERIFY2(residentKiB(mapped) >= fileSize / 1024 * 9 / 10, qPrintable(QString::number(residentKiB(mapped))));

        QVERIFY(ResidentFilePages::handBack() >= fileSize);
        QVERIFY2(residentKiB(mapped) < fileSize / 1024 / 10, qPrintable(QString::number(residentKiB(mapped))));
        // Read again from the page cache or the disk, the same bytes.
        QCOMPARE(sumOf(mapped), sum);
        munmap(const_cast<unsigned char *>(mapped), fileSize);
    }

    void writablePagesStay()
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto *mapped = static_cast<unsigned char *>(
            mmap(nullptr, fileSize, PROT_READ | PROT_WRITE, MAP_PRIVATE, file.handle(), 0));
        QVERIFY(mapped != MAP_FAILED);
        for (qsizetype at = 0; at < fileSize; at += 4096)
            mapped[at] = 7;
        const qint64 before = residentKiB(mapped);
        QVERIFY(before >= fileSize / 1024 * 9 / 10);
        ResidentFilePages::handBack();
        QCOMPARE(residentKiB(mapped), before);
        QCOMPARE(mapped[4096], 7);
        munmap(mapped, fileSize);
    }

    void anUnreadableMapsFileHandsBackNothing()
    {
        QCOMPARE(ResidentFilePages::handBack(m_folder.filePath(QStringLiteral("no-such-maps"))), 0);
    }
};

QTEST_GUILESS_MAIN(TestResidentFilePages)
#include "tst_resident_file_pages.moc"
