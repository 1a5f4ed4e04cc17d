/*
 * Checks how a sound source is sorted, by its name, description and driver, into echo
 * cancellation, noise suppression or none. The data slot fills a table first, then Qt Test runs
 * the check once for each row. No sound server is needed, because classify is handed the three
 * strings directly.
 */
#include "Platform/Audio/PulseInputProcessing.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which sources count as processing a microphone's voice, by the names the server and the usual
// filters give them.
class PulseInputProcessingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classify_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<InputProcessing>("expected");
        QTest::newRow("plain microphone") << u"alsa_input.pci-0000_00_1f.3.analog-stereo"_s
                                          << u"Built-in Audio Analog Stereo"_s << u"module-alsa-card.c"_s
                                          << InputProcessing::none;
        QTest::newRow("server's echo canceller") << u"desk_mic_ec"_s << u"desk_mic (echo cancelled with speakers)"_s
                                                 << u"module-echo-cancel.c"_s << InputProcessing::echoCancellation;
        QTest::newRow("PipeWire echo canceller") << u"echo-cancel-source"_s << u"Echo-Cancel Source"_s
                                                 << u"PipeWire"_s << InputProcessing::echoCancellation;
        QTest::newRow("RNNoise filter") << u"effect_output.rnnoise"_s << u"Noise Canceling source"_s
                                        << u"PipeWire"_s << InputProcessing::noiseSuppression;
        // The driver here is the server's general remapping module, so it cannot settle the answer
        // by itself; the name or description has to.
        QTest::newRow("NoiseTorch") << u"nui_mic_remap"_s << u"NoiseTorch Microphone"_s
                                    << u"module-remap-source.c"_s << InputProcessing::noiseSuppression;
        QTest::newRow("EasyEffects") << u"easyeffects_source"_s << u"Easy Effects Source"_s << u"PipeWire"_s
                                     << InputProcessing::noiseSuppression;
        // The counterpart of the RNNoise row: both descriptions speak of cancelling noise, but
        // this is a Bluetooth device and must stay none. A plain search of the description for
        // such words would break this row.
        QTest::newRow("a noise-cancelling headset") << u"bluez_input.AA_BB"_s << u"WH-1000XM4 Noise Cancelling"_s
                                                    << u"module-bluez5-device.c"_s << InputProcessing::none;
    }
    void classify()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, driver);
        QFETCH(InputProcessing, expected);
        // All three fields are strings, so swapping two of them would still compile; keep the
        // order name, description, driver.
        QCOMPARE(PulseInputProcessing::classify({name, description, driver}), expected);
    }
};

QTEST_GUILESS_MAIN(PulseInputProcessingTest)
#include "tst_pulse_input_processing.moc"
