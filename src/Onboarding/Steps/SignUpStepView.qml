import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The Sign Up step: sign in through the browser with Apple or Google, or, over a session that
// already exists, the signed-in card. The onboarding moves on by itself once a real session exists.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm
    readonly property real signInColumnWidth: 320

    objectName: "step:signUp"
    // Back at sign-in after the setup: said as it happened, a sign-out, a lost session, or a
    // computer that never had one.
    title: !signUp.isReauthEntry ? qsTr("Your voice. Your Nolvar.")
           : signUp.reentryReason === "keyring" ? qsTr("Waiting for your keyring.")
           : signUp.reentryReason === "signedOut" ? qsTr("You signed out.")
           : signUp.reentryReason === "expired" ? qsTr("Welcome back.") : qsTr("Sign in to dictate.")
    bodyCopy: !signUp.isReauthEntry
              ? qsTr("Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.")
              : signUp.reentryReason === "keyring"
                ? qsTr("Nolvar keeps your sign-in in your keyring, which is locked or isn\u2019t answering yet. Unlock it and you\u2019re back in by yourself \u2014 there\u2019s no need to sign in again.")
              : signUp.reentryReason === "signedOut"
                ? qsTr("Sign in again to keep dictating \u2014 your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.")
              : signUp.reentryReason === "expired"
                ? qsTr("Your session expired. Sign in again to keep dictating \u2014 your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.")
                : qsTr("Sign in to keep turning speech into finished writing \u2014 your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.")
    primaryActionTitle: qsTr("Continue")
    canAdvance: true
    showsPrimaryAction: false
    showsHero: true
    bodyMaxWidth: 520
    story: ({ kind: "wave", visual: "anyApp" })
    horizontalPadding: 40
    onPrimaryAction: signUp.advanceFromStoredSessionIfNeeded()

    SignUpStepModel {
        id: signUp
        vm: step.vm
    }
    Component.onCompleted: signUp.appeared()

    Column {
        width: parent.width
        spacing: 18
        enabled: !step.vm.isPreview

        SignedInCard {
            objectName: "signedInCard"
            visible: signUp.showsCard
            userName: signUp.userName
            userEmail: signUp.userEmail
            hasUser: signUp.hasUser
            onContinueRequested: signUp.continueWithAccount()
            onSignOutRequested: signUp.signOutForAccountSwitch()
        }

        Item {
            objectName: "providerButtons"
            visible: !signUp.showsCard
            width: buttons.width
            height: buttons.height
            enabled: !signUp.isWorking && signUp.backendMissingNotice === ""
            opacity: signUp.buttonsOpacity

            Column {
                id: buttons
                spacing: 14

                Repeater {
                    model: [
                        { provider: "apple", label: qsTr("Continue with Apple"), fg: "black", bg: "white", bordered: false },
                        { provider: "google", label: qsTr("Continue with Google"), fg: Theme.fg, bg: Qt.rgba(1, 1, 1, 0.08), bordered: true }
                    ]
                    delegate: AbstractButton {
                        id: provider
                        required property var modelData
                        objectName: "provider:" + modelData.provider
                        width: Math.max(step.signInColumnWidth, implicitContentWidth + 40)
                        height: 44
                        Accessible.name: modelData.label
                        onClicked: signUp.startProviderAuth(modelData.provider)
                        contentItem: Item {
                            Row {
                                anchors.centerIn: parent
                                spacing: 10
                                Loader {
                                    width: 20
                                    height: 20
                                    anchors.verticalCenter: parent.verticalCenter
                                    sourceComponent: modelData.provider === "apple" ? appleGlyph : googleGlyph
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.label
                                    font: Theme.sans(14, Font.DemiBold)
                                    color: modelData.fg
                                    maximumLineCount: 1
                                }
                            }
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: modelData.bg
                            border.width: modelData.bordered ? 1 : 0
                            border.color: Qt.rgba(1, 1, 1, 0.18)
                            FocusRing { control: provider }
                        }
                    }
                }
            }
            BusyIndicator {
                objectName: "signInSpinner"
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: signUp.isWorking
                running: signUp.isWorking
            }
        }

        Text {
            objectName: "backendMissing"
            visible: !signUp.showsCard && signUp.backendMissingNotice !== ""
            width: step.signInColumnWidth + 120
            wrapMode: Text.Wrap
            text: signUp.backendMissingNotice
            font: OnboardingType.text(14, Font.Normal)
            color: Theme.pink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Column {
            objectName: "phaseStatus"
            visible: !signUp.showsCard && signUp.status !== SignUpStepModel.None
            spacing: 6
            Text {
                objectName: "statusText"
                width: Math.min(step.signInColumnWidth, implicitWidth)
                wrapMode: Text.Wrap
                text: {
                    switch (signUp.status) {
                    case SignUpStepModel.Opening: return qsTr("Opening your browser\u2026")
                    case SignUpStepModel.Waiting: return qsTr("Finish in your browser \u2014 you’ll come back here automatically.")
                    case SignUpStepModel.Finishing: return qsTr("Finishing sign-in\u2026")
                    case SignUpStepModel.Failed: return signUp.failureMessage
                    }
                    return ""
                }
                font: OnboardingType.text(14, Font.Normal)
                color: signUp.status === SignUpStepModel.Failed ? Theme.pink : Theme.fg3
            }
            AbstractButton {
                id: startOver
                objectName: "startOver"
                visible: signUp.status === SignUpStepModel.Waiting
                contentItem: Text {
                    text: qsTr("Nothing happened? Start over")
                    font: OnboardingType.text(14, Font.DemiBold)
                    color: Theme.purple
                }
                background: Item {
                    FocusRing { control: startOver; shapeRadius: 6 }
                }
                onClicked: signUp.startOver()
            }
        }

        ReadText {
            objectName: "termsCopy"
            visible: !signUp.showsCard
            topPadding: 2
            width: step.signInColumnWidth
            wrapMode: Text.Wrap
            text: qsTr("By signing in you agree to our Terms and Privacy Policy.")
            font: Nolvar.tracked(OnboardingType.text(14, Font.Medium), 0.2)
            color: Theme.fg3
        }
    }

    Component {
        id: appleGlyph
        SymbolIcon { symbol: "applelogo"; color: "black" }
    }
    Component {
        id: googleGlyph
        SvgAsset { source: ":/Nolvar/Onboarding/assets/GoogleGLogo.svg" }
    }
}
