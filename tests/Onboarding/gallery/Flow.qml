import QtQuick
import Nolvar.Onboarding

OnboardingFlowView {
    width: 1280
    height: 780
}
