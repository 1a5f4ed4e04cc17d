import QtQuick
import Nolvar.Onboarding

// A step whose own view has not been built: its frame with its name, and Continue.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm
    required property int stepIndex

    objectName: "step:" + stepIndex
    title: StepLabels.label(stepIndex)
    bodyCopy: ""
    primaryActionTitle: qsTr("Continue")
    showsHero: true
    onPrimaryAction: vm.advance()
}
