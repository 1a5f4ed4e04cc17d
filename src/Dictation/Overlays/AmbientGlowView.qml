import QtQuick
import Qt5Compat.GraphicalEffects
import Nolvar.DesignSystem
import Nolvar.Dictation.Overlays

// The glow strip: three travelling gradients stacked back to front and a cyan highlight band that
// pulses along it, softened by a one-pixel blur. The model says where everything sits each frame.
Item {
    id: root

    required property AmbientGlowModel model

    Item {
        id: layers
        anchors.fill: parent
        visible: false

        Repeater {
            model: 3
            LinearGradient {
                required property int index
                anchors.fill: parent
                opacity: root.model.layerOpacities[index]
                start: Qt.point(root.model.layerStarts[index] * width, height / 2)
                end: Qt.point(root.model.layerEnds[index] * width, height / 2)
                gradient: Gradient {
                    GradientStop { position: 0.0; color: root.model.layerColors[index][0] }
                    GradientStop { position: 0.5; color: root.model.layerColors[index][1] }
                    GradientStop { position: 1.0; color: root.model.layerColors[index][2] }
                }
            }
        }

        LinearGradient {
            anchors.fill: parent
            start: Qt.point((root.model.pulse - 0.18) * width, height / 2)
            end: Qt.point((root.model.pulse + 0.18) * width, height / 2)
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop {
                    position: 0.5
                    color: Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, root.model.highlightOpacity)
                }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
    }

    FastBlur {
        anchors.fill: parent
        source: layers
        radius: 1
        transparentBorder: true
    }
}
