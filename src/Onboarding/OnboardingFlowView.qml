import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The onboarding screen of the companion window: a header with Back and the progress bar, and the
// current step, which slides in from the side the user is travelling to. It owns one view model
// for as long as it is shown; a re-entry (sign in again) has no header.
Item {
    id: flow

    property bool isPreview: false
    signal exitPreview()

    readonly property OnboardingViewModel vm: OnboardingViewModel { isPreview: flow.isPreview }
    readonly property bool reduceMotion: UiEnvironment ? UiEnvironment.reduceMotion : false
    readonly property bool isFirstStep: vm.currentStep === 0

    objectName: "onboardingBody"

    function navigateBack() {
        if (vm.currentStep === 7)
            vm.requestFirstAppBack()
        else
            vm.back()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.bg
    }

    Item {
        id: header
        objectName: "onboardingHeader"
        visible: !flow.vm.isReauthEntry
        width: parent.width
        height: visible ? 54 : 0

        AbstractButton {
            id: backButton
            objectName: "backButton"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            height: 36
            opacity: flow.isFirstStep ? 0 : 1
            enabled: !flow.isFirstStep
            Accessible.ignored: flow.isFirstStep
            Accessible.name: qsTr("Back")
            hoverEnabled: true
            leftPadding: 14
            rightPadding: 14
            onClicked: flow.navigateBack()
            contentItem: Row {
                spacing: 8
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    symbol: "chevron.left"
                    color: backButton.hovered ? Theme.fg : Theme.fg2
                    Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Back")
                    font: Theme.sans(14, Font.Medium)
                    color: backButton.hovered ? Theme.fg : Theme.fg2
                    Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
                }
            }
            background: Rectangle {
                radius: 12
                color: backButton.hovered ? Theme.surface2 : Theme.surface
                Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
                FocusRing { control: backButton; shapeRadius: 12 }
            }
        }
        StepProgressBar {
            objectName: "progressBar"
            x: backButton.x + backButton.width
            width: parent.width - x
            currentStep: flow.vm.currentStep
            edgeInset: 16
            onJumpRequested: (step) => flow.vm.jump(step)
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.rule
        }
    }

    Item {
        id: stepArea
        objectName: "stepArea"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        StackView {
            id: stack
            anchors.fill: parent
            readonly property int duration: flow.reduceMotion ? 150 : 380
            // Forward: the new step comes from the right and the old leaves to the left; back
            // mirrors it; reduced motion is a cross-fade.
            readonly property real shift: flow.reduceMotion ? 0 : (flow.vm.lastNavigationWasBack ? -24 : 24)

            replaceEnter: Transition {
                ParallelAnimation {
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.duration; easing.type: Easing.OutCubic }
                    NumberAnimation { property: "x"; from: stack.shift; to: 0; duration: stack.duration; easing.type: Easing.OutCubic }
                }
            }
            replaceExit: Transition {
                ParallelAnimation {
                    NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.duration; easing.type: Easing.OutCubic }
                    NumberAnimation { property: "x"; from: 0; to: -stack.shift; duration: stack.duration; easing.type: Easing.OutCubic }
                }
            }

            function show(step) {
                const built = [permissionsStep, languageStep, toneStep, signUpStep, learnStep, modeStep, practiceStep, firstAppStep]
                const component = built[step] || pendingStep
                const properties = { vm: flow.vm }
                if (component === pendingStep)
                    properties.stepIndex = step
                showing = true
                if (depth === 0) {
                    push(component, properties, StackView.Immediate)
                    // The first step holds the keyboard, as each later one does once it replaces
                    // the one before: a reader following the focus hears which step it is.
                    currentItem.forceActiveFocus()
                } else
                    replace(null, component, properties)
                showing = false
            }
            // A step may move the flow on while the stack is still putting it up (Sign Up with a
            // session already there); the stack takes no second replace then, so the page is
            // brought in line with the flow once the replace under way has returned.
            property bool showing: false
            function follow() {
                if (stack.currentItem && stack.currentItem.shownStep !== flow.vm.currentStep)
                    stack.show(flow.vm.currentStep)
            }
            Component.onCompleted: show(flow.vm.currentStep)
            Connections {
                target: flow.vm
                function onCurrentStepChanged() {
                    if (stack.showing)
                        Qt.callLater(stack.follow)
                    else
                        stack.follow()
                }
            }
        }
    }

    Component {
        id: permissionsStep
        PermissionsStepView { readonly property int shownStep: 0 }
    }
    Component {
        id: languageStep
        LanguageStepView { readonly property int shownStep: 1 }
    }
    Component {
        id: toneStep
        ToneStepView { readonly property int shownStep: 2 }
    }
    Component {
        id: signUpStep
        SignUpStepView { readonly property int shownStep: 3 }
    }
    Component {
        id: learnStep
        LearnStepView { readonly property int shownStep: 4 }
    }
    Component {
        id: modeStep
        InputModeStepView { readonly property int shownStep: 5 }
    }
    Component {
        id: practiceStep
        PracticeStepView { readonly property int shownStep: 6 }
    }
    Component {
        id: firstAppStep
        FirstAppStepView { readonly property int shownStep: 7 }
    }
    Component {
        id: pendingStep
        PendingStepView { readonly property int shownStep: stepIndex }
    }

    Loader {
        objectName: "previewToolbar"
        active: flow.vm.isPreview
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 56
        anchors.rightMargin: 16
        sourceComponent: OnboardingPreviewToolbar {
            step: flow.vm.currentStep
            onBack: flow.navigateBack()
            onNext: flow.vm.currentStep === 7 ? flow.vm.requestFirstAppNext() : flow.vm.advance()
            onExit: flow.exitPreview()
        }
    }
}
