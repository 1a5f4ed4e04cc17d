import QtQuick
import Nolvar.Companion.Settings

// Stands where a settings pane goes until it lands: its title and a line saying so.
SettingsPaneShell {
    subtitle: qsTr("This pane is on its way.")
}
