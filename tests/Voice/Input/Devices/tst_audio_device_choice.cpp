/*
 * Checks which microphone the device service picks for each use, given pins, a selection, a
 * runtime override and the state of the hardware. A table describes each situation with device
 * nicknames, which Names turns into UIDs for the settings and back from device IDs for the
 * comparison. Each test builds its own AudioWorld, so hardware and settings start afresh, and then
 * constructs the service on top of it. Two further tests cover the UID lookups and the published
 * snapshot.
 */
#include "support/AudioWorld.h"

#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Devices/AudioInputSettings.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Device nicknames of the table: "builtin", "usb", "bt" (a Bluetooth headset), "gone" (a UID whose
// device is unplugged), "" for nothing.
struct Names {
    QHash<QString, QString> uidOf;
    QHash<AudioDeviceID, QString> nameOf;

    explicit Names(const AudioWorld &world)
    {
        const std::pair<QString, AudioDeviceID> all[] = {
            {u"builtin"_s, world.builtInMic}, {u"usb"_s, world.usbMic}, {u"bt"_s, world.headset}, {u"speakers"_s, world.speakers}};
        for (const auto &[name, id] : all) {
            uidOf.insert(name, world.uid(id));
            nameOf.insert(id, name);
        }
        // Entered only in uidOf, because an unplugged device has a remembered UID but no device ID
        // that could come back as a result.
        uidOf.insert(u"gone"_s, u"alsa_input.usb-Unplugged"_s);
    }
    // No device gives an empty string, matching the table's way of writing nothing. An ID that is
    // not in the map gives "?", so an unexpected device cannot pass for no device.
    [[nodiscard]] QString of(std::optional<AudioDeviceID> id) const { return id ? nameOf.value(*id, u"?"_s) : QString(); }
};

// Writes the UID behind a nickname. An empty nickname leaves the setting untouched, so that row
// runs with the key absent.
void store(SettingsStore &settings, const Setting<QString> &setting, const Names &names, const QString &nickname)
{
    if (!nickname.isEmpty())
        settings.set(setting, names.uidOf.value(nickname));
}
}

// Table test for the choice per mode, plus two tests that change settings or hardware under a
// living service.
class TestAudioDeviceChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows come in contrasting pairs, so a change to one rule should be read against its
    // neighbours. The ambient rows guard against opening a Bluetooth microphone by default, while
    // the hotkey rows accept one that was chosen.
    void deviceForEachUse_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("modePin");
        QTest::addColumn<QString>("globalPin");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("defaultOutput");
        QTest::addColumn<bool>("defaultInputReadable");
        QTest::addColumn<QString>("expected");

        // mode, mode pin, global pin, selection, override, default output, default input readable, device
        QTest::newRow("ambient: nothing chosen, no Bluetooth: default input")
            << "ambient" << "" << "" << "" << "" << "speakers" << true << "builtin";
        // A Bluetooth pin ends the search, while the unplugged pin in the next row lets it go on
        // to the global pin. Treating the two alike would break one of these rows.
        QTest::newRow("ambient: Bluetooth pin gives nothing, even with a USB global pin")
            << "ambient" << "bt" << "usb" << "" << "" << "speakers" << true << "";
        QTest::newRow("ambient: unplugged pin falls through to the global pin")
            << "ambient" << "gone" << "usb" << "" << "" << "speakers" << true << "usb";
        // The default input is the built-in microphone here, yet it is not used: a Bluetooth
        // output alone is enough to rule out the default. The hotkey row with the same output does
        // get the built-in one.
        QTest::newRow("ambient: Bluetooth output, no safe choice: nothing")
            << "ambient" << "" << "" << "" << "" << "bt" << true << "";
        QTest::newRow("ambient: Bluetooth output, USB selected: the selection")
            << "ambient" << "" << "" << "usb" << "" << "bt" << true << "usb";
        // The output is not Bluetooth in this row, so the skipped selection by itself keeps the
        // default input from being used.
        QTest::newRow("ambient: Bluetooth selection skipped, Bluetooth route: nothing")
            << "ambient" << "" << "" << "bt" << "" << "speakers" << true << "";
        // The override comes before the USB pin and is exempt from the Bluetooth rule.
        QTest::newRow("ambient: override taken even when Bluetooth")
            << "ambient" << "usb" << "" << "" << "bt" << "speakers" << true << "bt";
        QTest::newRow("ambient: default unreadable: built-in")
            << "ambient" << "" << "" << "" << "" << "speakers" << false << "builtin";
        QTest::newRow("primary: ignores the override")
            << "primary" << "" << "" << "" << "bt" << "speakers" << true << "builtin";
        QTest::newRow("primary: own pin")
            << "primary" << "usb" << "" << "" << "" << "speakers" << true << "usb";
        QTest::newRow("hotkey: nothing chosen: default input")
            << "hotkey" << "" << "" << "" << "" << "bt" << true << "builtin";
        QTest::newRow("hotkey: default unreadable: built-in")
            << "hotkey" << "" << "" << "" << "" << "speakers" << false << "builtin";
        QTest::newRow("hotkey: Bluetooth selection is followed")
            << "hotkey" << "" << "" << "bt" << "" << "speakers" << true << "bt";
        QTest::newRow("hotkey: override before pins")
            << "hotkey" << "builtin" << "" << "" << "usb" << "speakers" << true << "usb";
        QTest::newRow("hotkey: unplugged pin: default input")
            << "hotkey" << "gone" << "" << "" << "" << "speakers" << true << "builtin";
        QTest::newRow("dualStream: the selection through the pin lookup")
            << "dualStream" << "" << "" << "usb" << "" << "speakers" << true << "usb";
        // For this mode and the next the answer is nothing, although a readable default input
        // exists; a caller has to cope with an empty result.
        QTest::newRow("secondary: no pin, no fallback")
            << "secondary" << "" << "" << "" << "" << "speakers" << true << "";
        QTest::newRow("ambientHAL: unplugged pin, no fallback")
            << "ambientHAL" << "gone" << "" << "" << "" << "speakers" << true << "";
        QTest::newRow("global: the global pin")
            << "global" << "" << "bt" << "" << "" << "speakers" << true << "bt";
    }

    // Sets the hardware first, then the settings, then builds the service and applies the
    // override, which is held by the service and not by the settings.
    void deviceForEachUse()
    {
        QFETCH(QString, mode);
        QFETCH(QString, modePin);
        QFETCH(QString, globalPin);
        QFETCH(QString, selected);
        QFETCH(QString, override);
        QFETCH(QString, defaultOutput);
        QFETCH(bool, defaultInputReadable);
        QFETCH(QString, expected);

        AudioWorld world;
        const Names names(world);
        world.hardware.setDefaultOutput(defaultOutput == u"bt"_s ? world.headset : world.speakers);
        // Device ID 0 stands for a default input that cannot be read.
        if (!defaultInputReadable)
            world.hardware.setDefaultInput(0);
        // A mode text that matches no raw value leaves this at global, so a misspelt row would
        // test the global mode without saying so.
        DeviceMode deviceMode = DeviceMode::global;
        for (const auto candidate : DeviceModes::all()) {
            if (DeviceModes::rawValue(candidate) == mode)
                deviceMode = candidate;
        }
        store(world.settings, AudioInputSettings::pin(deviceMode), names, modePin);
        // In the "global" row this targets the same pin as the line above, which is why that row
        // fills only the global column.
        store(world.settings, AudioInputSettings::pin(DeviceMode::global), names, globalPin);
        store(world.settings, AudioInputSettings::selectedUID, names, selected);
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        if (!override.isEmpty())
            service.setRuntimeOverride(names.uidOf[override]);

        QCOMPARE(names.of(service.resolvedDeviceID(deviceMode)), expected);
    }

    // Shows two lookups that differ from the ambient row of the table with the same Bluetooth pin:
    // there the result is nothing, here one lookup returns the headset and the other falls back to
    // the default input's UID.
    void sourceCaptureAndAmbientUID()
    {
        AudioWorld world;
        const Names names(world);
        world.hardware.setDefaultOutput(world.headset);
        world.settings.set(AudioInputSettings::pin(DeviceMode::ambient), names.uidOf[u"bt"_s]);
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);

        // The hardware-layer capture does not test for Bluetooth.
        QCOMPARE(names.of(service.resolvedSourceCaptureDeviceID()), u"bt"_s);
        // No background device: the default input, which is not Bluetooth.
        QCOMPARE(service.resolvedAmbientInputUID(), names.uidOf[u"builtin"_s]);

        // The same service instance is asked again after the change, so its answer has to follow
        // the hardware. The USB microphone is still connected but is not picked just for being
        // there; the result is the literal text "default".
        world.hardware.setDefaultInput(world.headset);
        world.hardware.removeDevice(world.builtInMic);
        QCOMPARE(service.resolvedAmbientInputUID(), u"default"_s);
        QVERIFY(!service.selectedInputIsBuiltIn());
    }

    // First follows the pin lookup as settings change under one service, then checks that the
    // snapshot keeps its published answer.
    void pinLookupAndSnapshotShortcuts()
    {
        AudioWorld world;
        const Names names(world);
        world.settings.set(AudioInputSettings::selectedUID, names.uidOf[u"usb"_s]);
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        // With no pin stored, the lookup ends at the selection. Once the global pin is set below,
        // it wins over the selection, so the result moves from usb to bt.
        QCOMPARE(service.pinnedUID(DeviceMode::dualStream), names.uidOf[u"usb"_s]);
        world.settings.set(AudioInputSettings::pin(DeviceMode::global), names.uidOf[u"bt"_s]);
        QCOMPARE(service.pinnedUID(DeviceMode::dualStream), names.uidOf[u"bt"_s]);
        world.settings.set(AudioInputSettings::pin(DeviceMode::dualStream), u""_s);
        QCOMPARE(service.pinnedUID(DeviceMode::dualStream), names.uidOf[u"bt"_s]);

        service.select(names.uidOf[u"builtin"_s], true);
        QVERIFY(service.selectedInputIsBuiltIn());

        // The snapshot answers once published, whatever the hardware says now.
        world.hardware.setDefaultInput(world.headset);
        // The order matters: the headset is the default input while this select() runs, and the
        // built-in microphone is the default again before the snapshot is read. The checks still
        // expect Bluetooth.
        service.select(std::nullopt, false);
        world.hardware.setDefaultInput(world.builtInMic);
        QVERIFY(service.currentInputIsBluetoothFromSnapshot());
        QCOMPARE(service.currentEffectiveInputUIDFromSnapshot(), names.uidOf[u"bt"_s]);
    }
};

QTEST_GUILESS_MAIN(TestAudioDeviceChoice)
#include "tst_audio_device_choice.moc"
