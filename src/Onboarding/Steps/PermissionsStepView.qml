import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Onboarding

// The Permissions step: the four grants with their state and their buttons, Continue once all are
// granted (the step also moves on by itself then), or onwards with the microphone alone.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm

    objectName: "step:permissions"
    title: qsTr("Let\u2019s make your computer listen.")
    bodyCopy: qsTr("A few permissions let Nolvar hear you and write wherever you work. You\u2019re in control of each one.")
    primaryActionTitle: vm.isPreview || permissions.allGranted
                        ? qsTr("Continue")
                        : qsTr("Grant all four to continue (%1/%2)").arg(permissions.grantedCount).arg(permissions.rowCount)
    canAdvance: vm.isPreview || permissions.allGranted
    showsPrimaryAction: true
    showsHero: true
    bodyMaxWidth: 520
    story: ({ kind: "wave", visual: "dictateWave" })
    horizontalPadding: 40
    onPrimaryAction: permissions.continueNow()

    PermissionsStepModel {
        id: permissions
        vm: step.vm
    }
    Component.onCompleted: permissions.appeared()

    Column {
        width: Math.min(parent.width, 980)
        spacing: 14
        enabled: !step.vm.isPreview

        Column {
            width: parent.width
            spacing: 10
            Repeater {
                objectName: "permissionRows"
                model: permissions.rows
                PermissionRowView {
                    required property var modelData
                    objectName: "permissionRow:" + modelData.permission
                    width: Math.min(640, parent.width)
                    rowState: modelData
                    fillsCell: true
                    onAction: permissions.request(modelData.permission)
                }
            }
        }

        AbstractButton {
            id: limited
            objectName: "limitedSetup"
            visible: permissions.offersLimitedSetup
            width: Math.min(640, parent.width)
            topPadding: 8
            Accessible.name: qsTr("Continue with limited setup")
            onClicked: permissions.continueWithLimitedSetup()
            contentItem: Column {
                spacing: 2
                Text {
                    text: qsTr("Continue with limited setup")
                    font: OnboardingType.text(14, Font.DemiBold)
                    color: Theme.amber
                }
                ReadText {
                    width: limited.width
                    text: qsTr("Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys \u2014 grant them anytime in Settings \u2192 System.")
                    font: OnboardingType.text(14, Font.Normal)
                    color: Theme.fg3
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(fontInfo.pixelSize * 1.2) + 2
                }
            }
            background: Item {
                FocusRing { control: limited; shapeRadius: 6 }
            }
        }
    }
}
