import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The settings screen: the sidebar of destinations in two groups beside the pane of the one
// chosen, which is built anew each time the choice changes.
Item {
    id: screen

    readonly property SettingsRootModel model: SettingsRootModel {}
    // Named by their files, like the window's pages: only the pane shown is compiled.
    readonly property var panes: ({
        "activation": Qt.resolvedUrl("Panes/ActivationPane.qml"),
        "voice": Qt.resolvedUrl("Panes/VoicePane.qml"),
        "polish": Qt.resolvedUrl("Panes/PolishPane.qml"),
        "afterPaste": Qt.resolvedUrl("Panes/AfterPastePane.qml"),
        "system": Qt.resolvedUrl("Panes/SystemPane.qml"),
        "account": Qt.resolvedUrl("Panes/AccountPane.qml"),
        "voiceLab": Qt.resolvedUrl("VoiceLab/VoiceLabPane.qml")
    })

    objectName: "settingsRoot"

    UITraceMount { name: "SettingsRootView" }

    Item {
        id: sidebar
        width: 220
        height: parent.height

        Column {
            x: 12
            y: 22
            width: parent.width - 24
            spacing: 0

            Eyebrow {
                leftPadding: 12
                bottomPadding: 10
                text: qsTr("· Settings")
            }
            Repeater {
                model: screen.model.generalRows
                SettingsSidebarRow {
                    required property var modelData
                    pane: modelData.pane
                    label: modelData.label
                    glyph: modelData.glyph
                    active: screen.model.selected === modelData.pane
                    onClicked: screen.model.select(modelData.pane)
                }
            }
            HeadingText {
                visible: screen.model.diagnosticsRows.length > 0
                leftPadding: 12
                topPadding: 18
                bottomPadding: 8
                text: qsTr("DIAGNOSTICS")
                color: Nolvar.textMute
                font: Nolvar.tracked(Nolvar.mono(9.5, Font.Medium), 2)
            }
            Repeater {
                model: screen.model.diagnosticsRows
                SettingsSidebarRow {
                    required property var modelData
                    pane: modelData.pane
                    label: modelData.label
                    glyph: modelData.glyph
                    active: screen.model.selected === modelData.pane
                    onClicked: screen.model.select(modelData.pane)
                }
            }
        }
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Nolvar.hairline
        }
    }

    Loader {
        id: content
        objectName: "pane:" + screen.model.selected
        anchors.left: sidebar.right
        anchors.right: parent.right
        height: parent.height

        // Either a pane's file or the stand-in, so set in one place: a file replaces the
        // stand-in and the stand-in a file.
        function show() {
            const pane = screen.panes[screen.model.selected]
            if (pane)
                setSource(pane)
            else
                sourceComponent = paneOnItsWay
        }
        Component.onCompleted: show()
        Connections {
            target: screen.model
            function onSelectedChanged() { content.show() }
        }
    }

    Component {
        id: paneOnItsWay
        PaneOnItsWay {
            title: {
                const all = screen.model.generalRows.concat(screen.model.diagnosticsRows)
                for (let i = 0; i < all.length; ++i) {
                    if (all[i].pane === screen.model.selected)
                        return all[i].label
                }
                return ""
            }
        }
    }
}
