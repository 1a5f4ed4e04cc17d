import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared

// The card at the top of a page naming the first permission the listening mode still needs;
// nothing, and no space, while every one is granted.
Item {
    id: banner

    readonly property PermissionBannerModel model: PermissionBannerModel {}
    readonly property color tint: model.tint === "purple" ? Theme.purple
                                  : model.tint === "amber" ? Theme.amber : Theme.pink

    visible: model.visible
    implicitWidth: 640
    implicitHeight: visible ? card.implicitHeight : 0

    GlassCard {
        id: card
        width: parent.width
        implicitHeight: content.implicitHeight + 32
        cornerRadius: 16
        fill: Qt.rgba(banner.tint.r, banner.tint.g, banner.tint.b, 0.08)

        Row {
            id: content
            x: 16
            y: 16
            width: card.width - 32
            spacing: 16

            Rectangle {
                width: 32
                height: 32
                radius: 16
                color: Qt.rgba(banner.tint.r, banner.tint.g, banner.tint.b, 0.18)
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    symbol: "exclamationmark.triangle.fill"
                    color: banner.tint
                }
            }
            Column {
                width: content.width - 32 - cta.implicitWidth - 2 * content.spacing
                spacing: 4
                ReadText {
                    objectName: "bannerTitle"
                    text: banner.model.title
                    color: Theme.fg
                    font: Nolvar.sans(15, Font.DemiBold)
                    width: parent.width
                    // A word longer than the column (a long compound, a narrow window) breaks
                    // inside rather than running under the button.
                    wrapMode: Text.Wrap
                }
                ReadText {
                    text: banner.model.detail
                    color: Theme.fg2
                    font: Nolvar.sans(13, Font.Normal)
                    width: parent.width
                    wrapMode: Text.Wrap
                }
            }
            AbstractButton {
                id: cta
                objectName: "bannerAction"
                text: banner.model.ctaTitle
                leftPadding: 12
                rightPadding: 12
                topPadding: 6
                bottomPadding: 6
                onClicked: banner.model.request()
                contentItem: Text { text: cta.text; color: "white"; font: Nolvar.sans(13, Font.DemiBold) }
                background: GradientFill {
                    gradient: Theme.gradient
                    radius: height / 2
                    FocusRing { control: cta }
                }
            }
        }
    }
}
