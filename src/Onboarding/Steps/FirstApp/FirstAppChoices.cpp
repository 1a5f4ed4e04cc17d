#include "Onboarding/Steps/FirstApp/FirstAppChoices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace FirstAppChoices
{
namespace
{
QString tr(const char *text)
{
    return QCoreApplication::translate("FirstAppChoices", text);
}
}

std::optional<FirstAppSetupStage> previous(FirstAppSetupStage stage)
{
    return stageFromIndex(int(stage) - 1);
}

std::optional<FirstAppSetupStage> stageFromIndex(int index)
{
    if (index < 0 || index >= stageCount)
        return std::nullopt;
    return FirstAppSetupStage(index);
}

QString overrideRaw(FirstAppModeSelection selection)
{
    switch (selection) {
    case FirstAppModeSelection::global:
        return {};
    case FirstAppModeSelection::alwaysOn:
        return rawValue(AlwaysListenMode::AlwaysOn);
    case FirstAppModeSelection::wakeWord:
        return rawValue(AlwaysListenMode::WakeWord);
    case FirstAppModeSelection::keyboard:
        return rawValue(AlwaysListenMode::Keyboard);
    }
    return {};
}

FirstAppModeSelection selectionFromOverride(const QString &raw)
{
    if (raw == u"continuous"_s)
        return FirstAppModeSelection::alwaysOn;
    if (raw == rawValue(AlwaysListenMode::AlwaysOn))
        return FirstAppModeSelection::alwaysOn;
    if (raw == rawValue(AlwaysListenMode::WakeWord))
        return FirstAppModeSelection::wakeWord;
    if (raw == rawValue(AlwaysListenMode::Keyboard))
        return FirstAppModeSelection::keyboard;
    return FirstAppModeSelection::global;
}

AlwaysListenMode resolved(FirstAppModeSelection selection, AlwaysListenMode globalMode)
{
    switch (selection) {
    case FirstAppModeSelection::global:
        return globalMode;
    case FirstAppModeSelection::alwaysOn:
        return AlwaysListenMode::AlwaysOn;
    case FirstAppModeSelection::wakeWord:
        return AlwaysListenMode::WakeWord;
    case FirstAppModeSelection::keyboard:
        return AlwaysListenMode::Keyboard;
    }
    return globalMode;
}

QString id(FirstAppModeSelection selection)
{
    switch (selection) {
    case FirstAppModeSelection::global:
        return u"global"_s;
    case FirstAppModeSelection::alwaysOn:
        return u"alwaysOn"_s;
    case FirstAppModeSelection::wakeWord:
        return u"wakeWord"_s;
    case FirstAppModeSelection::keyboard:
        return u"keyboard"_s;
    }
    return {};
}

std::optional<FirstAppModeSelection> selectionFromId(const QString &selectionId)
{
    for (const FirstAppModeSelection selection : {FirstAppModeSelection::global, FirstAppModeSelection::alwaysOn,
                                                  FirstAppModeSelection::wakeWord, FirstAppModeSelection::keyboard}) {
        if (id(selection) == selectionId)
            return selection;
    }
    return std::nullopt;
}

QString title(FirstAppModeSelection selection, AlwaysListenMode globalMode)
{
    switch (selection) {
    case FirstAppModeSelection::global:
        return tr("Use global: %1").arg(displayName(globalMode));
    case FirstAppModeSelection::alwaysOn:
        return tr("Always On here");
    case FirstAppModeSelection::wakeWord:
        return tr("Wake Word here");
    case FirstAppModeSelection::keyboard:
        return tr("Touchpad / Keyboard here");
    }
    return {};
}

QString caption(FirstAppModeSelection selection)
{
    switch (selection) {
    case FirstAppModeSelection::global:
        return tr("Follow the mode you just chose for the whole desktop.");
    case FirstAppModeSelection::alwaysOn:
        return tr("This app can capture hands-free when it is focused.");
    case FirstAppModeSelection::wakeWord:
        return tr("This app waits for a trigger phrase before dictation.");
    case FirstAppModeSelection::keyboard:
        return tr("This app only records from the touchpad hold or the hotkey.");
    }
    return {};
}

QString systemImage(FirstAppModeSelection selection)
{
    switch (selection) {
    case FirstAppModeSelection::global:
        return u"circle.grid.cross"_s;
    case FirstAppModeSelection::alwaysOn:
        return u"waveform.path.ecg"_s;
    case FirstAppModeSelection::wakeWord:
        return u"quote.bubble.fill"_s;
    case FirstAppModeSelection::keyboard:
        return u"keyboard.fill"_s;
    }
    return {};
}

QString tint(FirstAppModeSelection selection)
{
    switch (selection) {
    case FirstAppModeSelection::global:
        return u"fg2"_s;
    case FirstAppModeSelection::alwaysOn:
        return u"amber"_s;
    case FirstAppModeSelection::wakeWord:
        return u"cyan"_s;
    case FirstAppModeSelection::keyboard:
        return u"purple"_s;
    }
    return {};
}

QString alwaysOnUnavailableReason()
{
    // The model's file names and folder are the user guide's to give, with what the files must be.
    return QCoreApplication::translate("FirstAppStepModel",
                                       "Always On listens only for your voice, and no speaker model is installed to "
                                       "tell it from others. The Nolvar user guide says where to put one.");
}
}
