import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// The card the Sign Up step shows over an existing session: who is signed in, Continue, and
// "Use another account". Both actions are the step's.
GlassCard {
    id: card

    property string userName
    property string userEmail
    property bool hasUser: true

    signal continueRequested()
    signal signOutRequested()

    cornerRadius: 16
    fill: Qt.rgba(0, 0, 0, 0.22)
    strokeWidth: 1
    width: Math.min(480, parent ? parent.width : 480)
    height: column.implicitHeight + 32

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 16

        Row {
            spacing: 16
            Item {
                width: 40
                height: 40
                GradientFill {
                    anchors.fill: parent
                    radius: 20
                    gradient: Theme.gradient
                    layer.enabled: Nolvar.effects
                    layer.effect: Shadow { color: Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.5); radius: 8 }
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    symbol: "checkmark"
                    color: "white"
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ReadText {
                    objectName: "signedInName"
                    width: column.width - 56
                    elide: Text.ElideRight
                    text: card.hasUser ? card.userName : qsTr("Signed in")
                    font: Theme.sans(15, Font.DemiBold)
                    color: Theme.fg
                }
                ReadText {
                    objectName: "signedInEmail"
                    visible: card.userEmail !== ""
                    width: column.width - 56
                    elide: Text.ElideRight
                    text: card.userEmail
                    font: Nolvar.tracked(Theme.sans(12, Font.Medium), 0.2)
                    color: Theme.fg3
                }
            }
        }
        Row {
            spacing: 12
            AbstractButton {
                id: cardContinue
                objectName: "cardContinue"
                height: Math.max(38, implicitContentHeight)
                width: Math.max(150, implicitContentWidth + 40)
                contentItem: Text {
                    text: qsTr("Continue")
                    font: Theme.sans(13, Font.DemiBold)
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: GradientFill {
                    radius: 19
                    gradient: Theme.gradient
                    FocusRing { control: cardContinue }
                }
                onClicked: card.continueRequested()
            }
            AbstractButton {
                id: cardUseAnother
                objectName: "cardUseAnother"
                height: Math.max(38, implicitContentHeight)
                width: implicitContentWidth + 40
                contentItem: Text {
                    text: qsTr("Use another account")
                    font: Theme.sans(13, Font.DemiBold)
                    color: Theme.fg
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.05)
                    border.width: 1
                    border.color: Theme.rule
                    FocusRing { control: cardUseAnother }
                }
                onClicked: card.signOutRequested()
            }
        }
        ReadText {
            width: column.width
            wrapMode: Text.Wrap
            text: qsTr("You can continue with this account or sign out and connect a different Apple/Google account.")
            font: Theme.sans(12, Font.Normal)
            color: Theme.fg3
        }
    }
}
