import QtQuick
import Nolvar.Companion

CompanionRootView {
    width: 1340
    height: 780
}
