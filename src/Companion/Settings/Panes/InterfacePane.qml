import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The interface language and the visual chrome around the assistant: the backdrop behind the
// window and the glow along the top of the screen. None of it changes how dictation works.
SettingsPaneShell {
    id: pane

    readonly property InterfacePaneModel model: InterfacePaneModel {}

    objectName: "interfacePane"
    title: qsTr("Interface")
    subtitle: qsTr("Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it "
                   + "affects dictation.")

    InterfaceLanguageGroup {}

    SettingsRowGroup {
        title: qsTr("BACKDROP")
        SettingsRow {
            objectName: "backdropRow"
            title: qsTr("Ambient backdrop")
            subtitle: qsTr("Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect "
                           + "on dictation.")
            isToggle: true
            isOn: pane.model.backdropOn
            actionable: true
            onClicked: pane.model.toggleBackdrop()
        }
    }

    SettingsRowGroup {
        title: qsTr("OVERLAYS")
        SettingsRow {
            objectName: "glowRow"
            title: qsTr("Ambient screen glow")
            subtitle: qsTr("A 10-pixel gradient line at the top of the display that pulses with the assistant’s "
                           + "state. Always above all windows; click-through, never blocks interaction. Calm in "
                           + "idle, brighter when listening, cyan during transcription.")
            isToggle: true
            isOn: pane.model.glowOn
            actionable: true
            onClicked: pane.model.toggleGlow()
        }
    }
}
