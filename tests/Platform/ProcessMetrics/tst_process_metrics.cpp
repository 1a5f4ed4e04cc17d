// The Linux probe: how it reads the kernel's status and meminfo texts (fixtures), and real figures
// of this process: touched memory shows in the footprint, a busy thread in the processor seconds.
#include "Platform/ProcessMetrics/LinuxProcessMetricsProbe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{
// Figures are multiples of 1024 kB, so they come out as round MB: 204800 / 1024 = 200. The
// resident parts add up to VmRSS: 100 + 40 + 10 = 150 MB.
const QByteArray status = "Name:\ttst_process_metrics\n"
                          "VmHWM:\t  204800 kB\n"
                          "VmRSS:\t  153600 kB\n"
                          "RssAnon:\t  102400 kB\n"
                          "RssFile:\t   40960 kB\n"
                          "RssShmem:\t   10240 kB\n"
                          "VmSwap:\t    5120 kB\n"
                          "Threads:\t17\n";
// MemFree (500 MB) and MemAvailable (4000 MB) differ widely, so a probe that took the wrong one
// for free memory would fail the comparison.
const QByteArray meminfo = "MemTotal:       16384000 kB\n"
                           "MemFree:          512000 kB\n"
                           "MemAvailable:    4096000 kB\n"
                           "Unevictable:       10240 kB\n"
                           "SwapTotal:       2097152 kB\n"
                           "SwapFree:        1048576 kB\n"
                           "Zswap:             20480 kB\n";
}

class TestProcessMetrics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Puts a fixture text into m_dir and returns its path. A null text writes nothing and returns
    // a path that was never created, which is how the rows with QByteArray() give the probe a
    // missing file. The directory is shared by the tests, so names must differ between them.
    QString write(const QString &name, const QByteArray &text)
    {
        QFile file(m_dir.filePath(name));
        if (text.isNull() || !file.open(QIODevice::WriteOnly))
            return m_dir.filePath(u"missing-"_s + name);
        file.write(text);
        // The file is flushed and closed as it goes out of scope here, before the caller can hand
        // the path to a probe.
        return file.fileName();
    }

private Q_SLOTS:
    void theKernelTextsAreRead()
    {
        LinuxProcessMetricsProbe probe(write(u"status"_s, status), write(u"meminfo"_s, meminfo));
        const auto snapshot = probe.memorySnapshot();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->residentMB, 150.0);
        QCOMPARE(snapshot->residentPeakMB, 200.0);
        // Anonymous and shared pages and what was swapped out; not the mapped files.
        QCOMPARE(snapshot->physFootprintMB, 115.0);
        QCOMPARE(snapshot->threadCount, 17);
        QVERIFY(snapshot->systemFiguresRead);
        // What can be had without swapping, not the idle pages.
        QCOMPARE(snapshot->systemFreeMB, 4000.0);
        // MemTotal less MemAvailable: 16000 - 4000 = 12000.
        QCOMPARE(snapshot->systemUsedMB, 12000.0);
        QCOMPARE(snapshot->systemWiredMB, 10.0);
        QCOMPARE(snapshot->systemCompressorMB, 20.0);
        QCOMPARE(snapshot->swapTotalMB, 2048.0);
        // SwapTotal less SwapFree: 2048 - 1024.
        QCOMPARE(snapshot->swapUsedMB, 1024.0);
    }

    void missingFiguresAreToldApart_data()
    {
        QTest::addColumn<QByteArray>("statusText");
        QTest::addColumn<QByteArray>("meminfoText");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("systemRead");
        QTest::addColumn<double>("compressor");
        QTest::newRow("all there") << status << meminfo << true << true << 20.0;
        // Renaming a key hides that figure and leaves the other lines intact. Zswap is optional:
        // without it the compressor reads 0 and the system figures still count as read.
        QTest::newRow("no zswap") << status << QByteArray(meminfo).replace("Zswap:", "Other:") << true << true << 0.0;
        // MemAvailable is required: without it the system figures are dropped together, so the
        // compressor is 0 although the Zswap line is still there.
        QTest::newRow("no MemAvailable") << status << QByteArray(meminfo).replace("MemAvailable:", "Other:") << true
                                         << false << 0.0;
        QTest::newRow("no meminfo") << status << QByteArray() << true << false << 0.0;
        QTest::newRow("no status") << QByteArray() << meminfo << false << false << 0.0;
        // The footprint cannot be worked out without RssAnon, so there is no snapshot at all, even
        // with meminfo complete.
        QTest::newRow("status without RssAnon") << QByteArray(status).replace("RssAnon:", "Other:") << meminfo << false
                                                << false << 0.0;
    }
    void missingFiguresAreToldApart()
    {
        QFETCH(QByteArray, statusText);
        QFETCH(QByteArray, meminfoText);
        QFETCH(bool, readable);
        QFETCH(bool, systemRead);
        QFETCH(double, compressor);
        // The row's name, with hyphens for spaces, gives it its own pair of files in the shared
        // directory.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        LinuxProcessMetricsProbe probe(write(tag + u"-status"_s, statusText), write(tag + u"-meminfo"_s, meminfoText));
        const auto snapshot = probe.memorySnapshot();
        QCOMPARE(bool(snapshot), readable);
        if (!snapshot)
            return;
        QCOMPARE(snapshot->systemFiguresRead, systemRead);
        QCOMPARE(snapshot->systemCompressorMB, compressor);
        QCOMPARE(snapshot->systemFreeMB, systemRead ? 4000.0 : 0.0);
    }

    // The peak is the highest footprint the probe has read, also after the footprint fell.
    void theFootprintPeakIsKept()
    {
        const QString path = write(u"changing-status"_s, status);
        LinuxProcessMetricsProbe probe(path, write(u"changing-meminfo"_s, meminfo));
        // This first reading must come before the file is rewritten, since it sets the peak
        // checked below.
        QCOMPARE(probe.memorySnapshot()->physFootprintPeakMB, 115.0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // RssAnon falls from 100 to 50 MB, so the footprint becomes 50 + 10 + 5 = 65.
        file.write(QByteArray(status).replace("102400", "51200"));
        // Closing flushes the new text, so the same probe finds it when it reads the path again.
        file.close();
        const auto fallen = probe.memorySnapshot();
        QCOMPARE(fallen->physFootprintMB, 65.0);
        QCOMPARE(fallen->physFootprintPeakMB, 115.0);
    }

    void touchedMemoryRaisesTheFootprint()
    {
        LinuxProcessMetricsProbe probe;
        const auto before = probe.memorySnapshot();
        QVERIFY(before);
        QVERIFY(before->threadCount >= 1);
        constexpr size_t size = 64 * 1024 * 1024;
        const std::unique_ptr<char[]> block(new char[size]);
        // Writing to the pages makes the kernel back them with memory; the allocation alone need
        // not raise the footprint.
        std::memset(block.get(), 0x5a, size);
        const auto after = probe.memorySnapshot();
        QVERIFY(after);
        // Of the 64 MB touched, 4 MB are left as slack for memory the process gives back between
        // the two readings.
        QVERIFY2(after->physFootprintMB - before->physFootprintMB >= 60,
                 qPrintable(u"%1 → %2 MB"_s.arg(before->physFootprintMB).arg(after->physFootprintMB)));
        QVERIFY(after->physFootprintPeakMB >= after->physFootprintMB);
        // Reading the block after the second snapshot keeps its contents in use until then.
        QCOMPARE(block[size / 2], char(0x5a));
    }

    // The reading rises while another thread spins, whatever the time it takes.
    void aBusyThreadRaisesTheProcessorSeconds()
    {
        LinuxProcessMetricsProbe probe;
        const auto before = probe.processorSeconds();
        QVERIFY(before);
        std::atomic<bool> risen{false};
        std::atomic<quint64> spins{0};
        std::thread busy([&] {
            while (!risen.load())
                spins.fetch_add(1, std::memory_order_relaxed);
        });
        for (;;) {
            const auto now = probe.processorSeconds();
            QVERIFY(now);
            if (*now >= *before + 0.05)
                break;
            // Gives way to the spinning thread where the two share a core.
            std::this_thread::yield();
        }
        // Must precede the join, which would otherwise wait forever on the loop.
        risen = true;
        busy.join();
    }
};

QTEST_GUILESS_MAIN(TestProcessMetrics)
#include "tst_process_metrics.moc"
