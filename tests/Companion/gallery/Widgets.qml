import QtQuick
import Nolvar.Companion.Shared

Column {
    width: 640
    spacing: 12

    property int ctaRuns: 0

    EmptyHeroCard {
        objectName: "withCta"
        width: 640
        eyebrow: "Dictionary"
        title: "Nothing here yet"
        bodyCopy: "Teach Nolvar the names and words you use, and they come out right every time you dictate them."
        ctaTitle: "Add a word"
        ctaAction: function() { parent.ctaRuns += 1 }
    }
    EmptyHeroCard {
        objectName: "titleOnly"
        width: 640
        eyebrow: "Dictionary"
        title: "Nothing here yet"
        bodyCopy: "Short."
        ctaTitle: "Add a word"
    }
    EmptyHeroCard {
        objectName: "actionOnly"
        width: 640
        eyebrow: "Dictionary"
        title: "Nothing here yet"
        bodyCopy: "Short."
        ctaAction: function() {}
    }
    SearchField {
        objectName: "search"
        width: 640
        placeholder: "Search words"
    }
}
