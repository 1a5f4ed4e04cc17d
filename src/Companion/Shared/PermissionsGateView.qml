import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared

// The screen that stands in for the signed-in layout while dictation lacks a permission: the
// rows the listening mode needs, each with its action, Continue once a live read finds them all
// granted, and what build is running, folded away.
Item {
    id: gate

    readonly property PermissionGateModel model: PermissionGateModel {
        onContinueRequested: gate.continued()
    }
    property bool showDiagnostic: false
    signal continued()

    Component.onCompleted: model.appeared()

    Rectangle {
        anchors.fill: parent
        color: Theme.bg
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 64
        clip: true

        Column {
            id: column
            x: 32
            y: 32
            width: Math.min(720, gate.width - 64)
            spacing: 32

            Column {
                width: parent.width
                spacing: 12
                ReadText {
                    text: qsTr("LET’S GET NOLVAR READY")
                    color: Theme.cyan
                    font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1.6, false)
                }
                HeadingText {
                    objectName: "gateTitle"
                    text: qsTr("Required permissions for Nolvar.")
                    color: Theme.fg
                    font: Nolvar.tracked(Nolvar.sans(36, Font.DemiBold), -1.2, false)
                    width: parent.width
                    wrapMode: Text.WordWrap
                }
                ReadText {
                    objectName: "gateSummary"
                    text: gate.model.summary
                    color: Theme.fg2
                    font: Nolvar.sans(14, Font.Normal)
                    width: Math.min(560, parent.width)
                    wrapMode: Text.WordWrap
                }
            }

            Column {
                width: parent.width
                spacing: 8
                Eyebrow {
                    x: 14
                    text: qsTr("REQUIRED")
                }
                Repeater {
                    objectName: "gateRows"
                    model: gate.model.rows
                    PermissionRowView {
                        required property var modelData
                        width: Math.min(640, column.width)
                        rowState: modelData
                        onAction: gate.model.request(modelData.permission)
                    }
                }
            }

            Row {
                width: Math.min(640, parent.width)
                spacing: 12
                AbstractButton {
                    id: continueButton
                    objectName: "gateContinue"
                    enabled: gate.model.requiredGranted
                    opacity: gate.model.requiredGranted ? 1 : 0.5
                    text: gate.model.continueLabel
                    leftPadding: 20
                    rightPadding: 20
                    topPadding: 10
                    bottomPadding: 10
                    onClicked: gate.model.continueNow()
                    contentItem: Row {
                        spacing: 8
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            symbol: "checkmark.seal.fill"
                            color: "white"
                        }
                        Text { text: continueButton.text; color: "white"; font: Nolvar.sans(14, Font.DemiBold) }
                    }
                    background: GradientFill { gradient: Theme.gradient; radius: height / 2 }
                }
                Item {
                    width: parent.width - continueButton.width - refreshButton.width - 2 * parent.spacing
                    height: 1
                }
                AbstractButton {
                    id: refreshButton
                    objectName: "gateRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 6
                    bottomPadding: 6
                    Accessible.name: qsTr("Refresh")
                    onClicked: gate.model.refresh()
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            symbol: "arrow.clockwise"
                            color: Theme.fg2
                        }
                        Text { text: qsTr("Refresh"); color: Theme.fg2; font: Nolvar.sans(13, Font.Medium) }
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: Theme.surface
                        border.width: 1
                        border.color: Theme.rule
                    }
                }
            }

            Column {
                width: Math.min(640, parent.width)
                spacing: 8
                AbstractButton {
                    id: disclosure
                    objectName: "gateDisclosure"
                    // Read as a disclosure, open or closed (ControlAccessibility.h).
                    readonly property bool expanded: gate.showDiagnostic
                    Accessible.name: qsTr("Which build is this?")
                    onClicked: gate.showDiagnostic = !gate.showDiagnostic
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            symbol: gate.showDiagnostic ? "chevron.down" : "chevron.right"
                            color: Theme.fg3
                        }
                        Text { text: qsTr("Which build is this?"); color: Theme.fg3; font: Nolvar.sans(12, Font.Medium) }
                    }
                    background: null
                }
                Column {
                    visible: gate.showDiagnostic
                    width: parent.width
                    spacing: 6
                    ReadText {
                        text: qsTr("Nolvar reads each permission from this desktop session: a reachable capture "
                                   + "source, the accessibility bus and input access. The rows below name the "
                                   + "build that is running.")
                        color: Theme.fg2
                        font: Nolvar.sans(12, Font.Normal)
                        width: parent.width
                        wrapMode: Text.WordWrap
                    }
                    Rectangle {
                        width: parent.width
                        height: identity.implicitHeight + 24
                        radius: 8
                        color: Theme.surface
                        border.width: 1
                        border.color: Theme.rule
                        Column {
                            id: identity
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 2
                            Repeater {
                                objectName: "gateIdentity"
                                model: gate.showDiagnostic ? gate.model.diagnosticRows : []
                                Row {
                                    required property var modelData
                                    spacing: 8
                                    ReadText {
                                        width: Math.max(130, implicitWidth)
                                        text: modelData.label
                                        color: Theme.fg3
                                        font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 0.8, false)
                                    }
                                    CopyableText {
                                        text: modelData.value
                                        color: Theme.fg2
                                        font: Nolvar.mono(11, Font.Normal)
                                        width: identity.width - 138
                                        wrapMode: TextEdit.WrapAnywhere
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
