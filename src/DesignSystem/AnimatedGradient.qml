import QtQuick
import Nolvar.DesignSystem

// The brand gradient, left to right at mid-height, filling whatever it is given. It holds still:
// `span` and `period` are kept for a drifting variant.
GradientFill {
    property real span: 1.6
    property real period: 14.0

    gradient: Nolvar.gradient
}
