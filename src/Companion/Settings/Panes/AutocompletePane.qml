import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// Smart Typing: the autocomplete master switch; while it is on, the behaviour per application (the
// security applications locked off) and the tunables; the privacy statement and the reset, which
// asks first. Every control shows the stored value and writes through the settings service.
SettingsPaneShell {
    id: pane

    readonly property AutocompletePaneModel model: AutocompletePaneModel {}
    readonly property color lockedRed: Qt.rgba(Nolvar.danger.r, Nolvar.danger.g, Nolvar.danger.b, 0.7)

    objectName: "autocompletePane"
    title: qsTr("Smart Typing")
    subtitle: qsTr("AI-powered autocomplete that learns your style from your previous polished dictations. "
                   + "Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or "
                   + "Ctrl+1-Ctrl+4 to pick another.")

    UITraceMount { name: "AutocompletePane"; width: 0; height: 0 }

    SettingsRowGroup {
        objectName: "masterGroup"
        title: qsTr("MASTER SWITCH")
        Item {
            width: parent.width
            height: masterTexts.implicitHeight + 32
            Column {
                id: masterTexts
                x: 16
                y: 16
                width: parent.width - 32 - masterSwitch.width - 14
                spacing: 2
                Text {
                    text: qsTr("Smart typing suggestions")
                    color: Theme.fg
                    font: Nolvar.sans(14, Font.Medium)
                }
                Text {
                    objectName: "masterSubtitle"
                    width: parent.width
                    text: pane.model.masterSubtitle
                    color: Theme.fg2
                    font: Nolvar.sans(12, Font.Normal)
                    wrapMode: Text.WordWrap
                }
            }
            NolvarSwitch {
                id: masterSwitch
                objectName: "masterSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                checked: pane.model.globalEnabled
                Accessible.name: qsTr("Smart typing suggestions")
                // What the switch does now, as the line under its name says.
                Accessible.description: pane.model.masterSubtitle
                onToggled: pane.model.setGlobalEnabled(checked)
            }
        }
    }

    SettingsRowGroup {
        objectName: "perAppGroup"
        title: qsTr("PER-APP BEHAVIOUR")
        visible: pane.model.globalEnabled
        Repeater {
            model: pane.model.rows
            Item {
                id: appRow
                required property var modelData
                objectName: "autocompleteApp:" + modelData.applicationID
                width: parent.width
                height: Math.max(names.implicitHeight, trailing.implicitHeight) + 16
                Column {
                    id: names
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 32 - trailing.width - 14
                    spacing: 1
                    Row {
                        width: parent.width
                        spacing: 6
                        SymbolIcon {
                            objectName: "overrideGlyph"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            symbol: appRow.modelData.glyph
                            color: appRow.modelData.locked ? pane.lockedRed : Theme.fg2
                        }
                        ReadText {
                            width: parent.width - 18
                            text: appRow.modelData.displayName
                            color: Theme.fg
                            font: Nolvar.sans(14, Font.Medium)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    ReadText {
                        objectName: "appSubtitle"
                        width: parent.width
                        text: appRow.modelData.subtitle
                        color: Qt.rgba(Theme.fg2.r, Theme.fg2.g, Theme.fg2.b, 0.7)
                        font: Nolvar.mono(11, Font.Normal)
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                }
                Row {
                    id: trailing
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    ReadText {
                        objectName: "lockedBadge"
                        visible: appRow.modelData.locked
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 4
                        bottomPadding: 4
                        text: qsTr("Locked")
                        color: pane.lockedRed
                        font: Nolvar.sans(12, Font.Medium)
                        Accessible.name: qsTr("%1 is locked for security").arg(appRow.modelData.displayName)
                        Rectangle {
                            z: -1
                            anchors.fill: parent
                            radius: height / 2
                            color: Qt.rgba(Nolvar.danger.r, Nolvar.danger.g, Nolvar.danger.b, 0.12)
                        }
                    }
                    SettingsMenuPicker {
                        objectName: "overrideMenu"
                        visible: !appRow.modelData.locked
                        anchors.verticalCenter: parent.verticalCenter
                        options: pane.model.overrideOptions
                        value: appRow.modelData.override
                        Accessible.name: qsTr("Autocomplete behaviour for %1").arg(appRow.modelData.displayName)
                        onChosen: choice => pane.model.setOverride(appRow.modelData.applicationID,
                                                                   appRow.modelData.displayName, choice)
                    }
                    AbstractButton {
                        id: remove
                        objectName: "removeFromList"
                        visible: !appRow.modelData.locked
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        hoverEnabled: true
                        Accessible.name: qsTr("Remove %1 from autocomplete list").arg(appRow.modelData.displayName)
                        onClicked: pane.model.removeApp(appRow.modelData.applicationID)
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        Tooltip { text: qsTr("Remove from list") }
                        contentItem: SymbolIcon {
                            symbol: "trash"
                            color: Qt.rgba(Theme.fg2.r, Theme.fg2.g, Theme.fg2.b, 0.6)
                        }
                        background: null
                    }
                }
            }
        }
        AbstractButton {
            id: addApp
            objectName: "addAutocompleteApp"
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 8
            text: qsTr("Add app…")
            onClicked: picker.open()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            contentItem: Row {
                spacing: 8
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    symbol: "plus.circle.fill"
                    color: Theme.purple
                }
                Text {
                    text: addApp.text
                    color: Theme.fg
                    font: Nolvar.sans(14, Font.Medium)
                }
            }
            background: Rectangle { color: Qt.rgba(1, 1, 1, 0.02) }
        }
    }

    SettingsRowGroup {
        objectName: "advancedGroup"
        title: qsTr("ADVANCED")
        visible: pane.model.globalEnabled
        Repeater {
            model: [
                { key: "alternatives", label: QT_TR_NOOP("Alternatives shown"),
                  description: QT_TR_NOOP("How many suggestion options appear in the dropdown.") },
                { key: "delay", label: QT_TR_NOOP("Trigger delay"),
                  description: QT_TR_NOOP("Time the typing pause needs to be before suggestions appear.") },
                { key: "verbose", label: QT_TR_NOOP("Verbose logging"),
                  description: QT_TR_NOOP("Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.") }
            ]
            Item {
                id: tunable
                required property var modelData
                objectName: "tunable:" + modelData.key
                width: parent.width
                height: Math.max(tunableTexts.implicitHeight, control.height) + 16
                Column {
                    id: tunableTexts
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(380, parent.width - 32 - control.width - 14)
                    spacing: 1
                    ReadText {
                        text: qsTr(tunable.modelData.label)
                        color: Theme.fg
                        font: Nolvar.sans(14, Font.Medium)
                    }
                    ReadText {
                        width: parent.width
                        text: qsTr(tunable.modelData.description)
                        color: Theme.fg2
                        font: Nolvar.sans(11, Font.Normal)
                        wrapMode: Text.WordWrap
                    }
                }
                Loader {
                    id: control
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: tunable.modelData.key === "alternatives" ? alternativesPicker
                                   : tunable.modelData.key === "delay" ? delayPicker : verboseSwitch
                }
            }
        }
    }

    SettingsRowGroup {
        objectName: "privacyGroup"
        title: qsTr("PRIVACY & DATA")
        Column {
            width: parent.width
            spacing: 8
            ReadText {
                x: 16
                topPadding: 8
                width: parent.width - 32
                text: qsTr("Suggestions are generated using up to 30 most recent polished dictations per app, processed "
                           + "by our LLM provider with strict no-storage policy. Keystrokes never leave your device "
                           + "except as the context window sent for completion.")
                color: Theme.fg2
                font: Nolvar.sans(12, Font.Normal)
                wrapMode: Text.WordWrap
            }
            AbstractButton {
                id: reset
                objectName: "resetAutocomplete"
                x: 16
                bottomPadding: 8
                text: qsTr("Reset autocomplete settings…")
                onClicked: resetConfirm.open()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: Text {
                    text: reset.text
                    color: Nolvar.danger
                    font: Nolvar.sans(12, Font.Medium)
                }
                background: Item { FocusRing { control: reset; shapeRadius: 4 } }
            }
        }
    }

    Component {
        id: alternativesPicker
        SettingsMenuPicker {
            objectName: "alternativesMenu"
            options: pane.model.alternativesOptions
            value: pane.model.alternativesCount
            Accessible.name: qsTr("Alternatives shown")
            onChosen: count => pane.model.setAlternativesCount(count)
        }
    }
    Component {
        id: delayPicker
        SettingsMenuPicker {
            objectName: "delayMenu"
            options: pane.model.delayOptions
            value: pane.model.debounceMs
            fallbackLabel: pane.model.debounceMs + "ms"
            Accessible.name: qsTr("Trigger delay")
            onChosen: milliseconds => pane.model.setDebounceMs(milliseconds)
        }
    }
    Component {
        id: verboseSwitch
        NolvarSwitch {
            objectName: "verboseSwitch"
            checked: pane.model.verboseLogging
            Accessible.name: qsTr("Verbose logging")
            onToggled: pane.model.setVerboseLogging(checked)
        }
    }

    AppPickerSheet {
        id: picker
        title: qsTr("Add app to autocomplete list")
        model: AutocompleteAppPickerModel {}
        onPicked: picker.close()
        onCancelled: picker.close()
    }

    SettingsSheet {
        id: resetConfirm
        objectName: "resetConfirm"
        width: 460
        title: qsTr("Reset all autocomplete settings?")
        subtitle: qsTr("This clears the global toggle, per-app overrides, and tunables. Personalization data on the "
                       + "backend is NOT affected.")
        Row {
            anchors.right: parent.right
            spacing: 10
            SecondaryButton {
                objectName: "resetCancel"
                text: qsTr("Cancel")
                onClicked: resetConfirm.close()
            }
            SecondaryButton {
                objectName: "resetConfirmButton"
                text: qsTr("Reset")
                onClicked: {
                    resetConfirm.close()
                    pane.model.resetAll()
                }
            }
        }
    }
}
