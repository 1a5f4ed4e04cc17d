import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Shared

// Stands where the onboarding flow goes until it lands: the product's name and one sentence.
Item {
    objectName: "onboardingBody"

    EmptyHeroCard {
        anchors.fill: parent
        eyebrow: qsTr("Welcome")
        title: qsTr("Nolvar")
        bodyCopy: qsTr("Hold your hotkey and speak: your words land in the field in front.")
    }
}
