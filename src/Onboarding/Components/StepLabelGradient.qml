import QtQuick
import Qt5Compat.GraphicalEffects as Effects
import Nolvar.DesignSystem

// The brand gradient drawn through the current step's name in the progress bar.
Effects.LinearGradient {
    property Item label

    source: label
    start: Qt.point(0, 0)
    end: Qt.point(label ? label.width : 0, 0)
    gradient: Gradient {
        GradientStop { position: 0; color: Nolvar.pink }
        GradientStop { position: 0.5; color: Nolvar.violet }
        GradientStop { position: 1; color: Nolvar.blue }
    }
}
