import QtQuick
import Nolvar.DesignSystem

// Every animated decoration on one page, each named for its own picture.
Rectangle {
    width: 1440
    height: 1000
    color: Nolvar.ink

    Flow {
        x: 20
        y: 20
        width: 1400
        spacing: 20

        NolvarBackground { objectName: "background"; width: 460; height: 300 }
        ParticleField { objectName: "particles"; width: 460; height: 300; count: 180 }
        ParticleField { objectName: "particleRing"; width: 220; height: 300; count: 60; shape: ParticleField.Ring }
        VoiceSphereView { objectName: "sphere"; size: 220; width: 220; height: 220; listening: true; audioLevel: 0.4 }
        EnrollmentFeatureVisual {
            objectName: "enrollment0"
            width: 460
            height: 210
            lineID: 0
            listening: true
            audioLevel: 0.5
            sentence: "Hello world, this is my voice"
        }
        EnrollmentFeatureVisual {
            objectName: "enrollment1"
            width: 460
            height: 210
            lineID: 1
            listening: true
            audioLevel: 0.5
            sentence: "Hello world, this is my voice"
        }
        EnrollmentFeatureVisual {
            objectName: "enrollment2"
            width: 460
            height: 210
            lineID: 2
            listening: true
            audioLevel: 0.5
            sentence: "Hello world, this is my voice"
        }
        EnrollmentFeatureVisual {
            objectName: "enrollment3"
            width: 460
            height: 210
            lineID: 3
            listening: true
            audioLevel: 0.5
            sentence: "Hello world, this is my voice"
        }
        EnrollmentFeatureVisual {
            objectName: "enrollment4"
            width: 460
            height: 210
            lineID: 4
            listening: true
            audioLevel: 0.5
            sentence: "Hello world, this is my voice"
        }
    }
}
