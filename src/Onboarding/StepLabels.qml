pragma Singleton
import QtQuick

// The names of the onboarding steps as the user reads them, in the interface language.
QtObject {
    function label(step) {
        switch (step) {
        case 0: return qsTr("Permissions")
        case 1: return qsTr("Language")
        case 2: return qsTr("Tone")
        case 3: return qsTr("Sign Up")
        case 4: return qsTr("Learn")
        case 5: return qsTr("Mode")
        case 6: return qsTr("Practice")
        case 7: return qsTr("First App")
        }
        return ""
    }
}
