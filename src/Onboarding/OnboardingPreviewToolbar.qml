import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The capsule over a preview walk-through: where it is, previous, next or exit, and exit.
Rectangle {
    id: toolbar

    property int step: 0
    readonly property bool isFirst: step === 0
    readonly property bool isLast: step === StepProgressSegments.stepCount - 1

    signal back()
    signal next()
    signal exit()

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 18
    radius: height / 2
    color: Qt.rgba(Theme.surface2.r, Theme.surface2.g, Theme.surface2.b, Theme.surface2.a * 0.96)
    border.width: 1
    border.color: Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.45)
    Accessible.name: qsTr("Onboarding preview controls")

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10

        SymbolIcon { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; symbol: "eye.fill"; color: Theme.amber }
        ReadText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("PREVIEW · NOTHING IS SAVED")
            font: Nolvar.tracked(Theme.mono(9.5, Font.DemiBold), 1)
            color: Theme.fg2
        }
        Rectangle { width: 1; height: 18; color: Theme.rule; anchors.verticalCenter: parent.verticalCenter }
        AbstractButton {
            objectName: "previewPrevious"
            enabled: !toolbar.isFirst
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: qsTr("Previous preview screen")
            contentItem: SymbolIcon { implicitWidth: 12; implicitHeight: 12; symbol: "chevron.left"; color: Theme.fg }
            onClicked: toolbar.back()
        }
        ReadText {
            objectName: "previewCounter"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("%1 / %2").arg(toolbar.step + 1).arg(StepProgressSegments.stepCount)
            font: Theme.mono(10, Font.DemiBold)
            color: Theme.fg3
        }
        AbstractButton {
            objectName: "previewForward"
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: toolbar.isLast ? qsTr("Exit onboarding preview") : qsTr("Next preview screen")
            contentItem: Row {
                spacing: 4
                Text {
                    text: toolbar.isLast ? qsTr("Exit") : qsTr("Next")
                    font: Theme.sans(12, Font.DemiBold)
                    color: Theme.fg
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    symbol: toolbar.isLast ? "xmark" : "chevron.right"
                    color: Theme.fg
                }
            }
            onClicked: toolbar.isLast ? toolbar.exit() : toolbar.next()
        }
        AbstractButton {
            objectName: "previewExit"
            visible: !toolbar.isLast
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Text { text: qsTr("Exit"); font: Theme.sans(12, Font.DemiBold); color: Theme.fg2 }
            onClicked: toolbar.exit()
        }
    }
}
