// What the wake-word detector asks of the rest of the system: the sign-in and permission gates,
// the route's facts, the ambient stream, the phrase search and the lanes it may make.
#pragma once

#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Listening/WakeWord/AcousticV2WakeService.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyCadencePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordMatch.h"

#include "Health/PermissionSnapshot.h"
#include "Platform/Speech/SpeechRecognitionRequest.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SystemAudioOutputMonitorService;
class TapSubscription;

struct WakeWordAudioRouteFacts {
    bool outputIsBluetooth = false;
    // The devices' transport types; 0 when unknown.
    quint32 inputTransport = 0;
    quint32 outputTransport = 0;
};

// What the detector asks of the rest of the system.
struct WakeWordDetectorNeighbours {
    // The sign-in gate, asked with the activation source "wake_word".
    std::function<bool(const QString &)> allowOrDeny;
    std::function<void()> refreshPermissions;
    std::function<PermissionSnapshot()> permissions;
    std::function<bool()> inputIsBluetooth;
    // 0…1; none when the input has no volume control.
    std::function<std::optional<float>()> inputVolumeScalar;
    // Tells the user their input is too quiet to be heard reliably.
    std::function<void()> warnLowInputVolume;
    // Starts (true) or stops (false) following whether the speakers play.
    std::function<void(bool)> trackOutputActivity;
    // Empty when no application is frontmost.
    std::function<QString()> frontmostApplicationID;
    // The locale the recogniser should listen in.
    std::function<QString()> recognizerLocale;
    // The ambient stream at 16 kHz mono, delivered until the subscription goes.
    std::function<std::unique_ptr<TapSubscription>(AudioInputBusService::TapHandler)> subscribeBuffers;
    // Why the ambient listener is degraded (still bringing the microphone up); none otherwise.
    std::function<std::optional<QString>()> ambientDegradedReason;
    // Whether the speakers play; may be null, and then their activity is unknown.
    SystemAudioOutputMonitorService *outputMonitor = nullptr;
    // A current wake phrase in `text`, searched with the fuzzy scope from the word where the
    // utterance starts; when empty, only exact occurrences of the current phrases count.
    std::function<std::optional<WakeWordMatch>(const QString &text, WakeWordFuzzyMatchScope scope,
                                               qsizetype utteranceStartToken)>
        findWakeWordMatch;
    // The wake phrases as a custom language model for the locale; none when it cannot be had.
    std::function<std::optional<SpeechLanguageModelConfiguration>(const QString &locale, const QStringList &phrases)>
        languageModelConfiguration;
    // A new acoustic keyword lane, made at the first start that finds it switched on; may be
    // null, and then the detector has none.
    std::function<std::unique_ptr<AcousticV2WakeService>()> makeAcousticV2Lane;
    // The output side of the route and both devices' transports, for the route fields of the
    // detector's events; may be null, and then only the input's Bluetooth flag is known.
    std::function<WakeWordAudioRouteFacts()> audioRoute;
    // The user's stored spoken languages and the languages of the enabled keyboard layouts, as
    // language codes: where the second-language lane looks for its language. Either may be
    // null, and then gives none.
    std::function<QStringList()> spokenLanguages;
    std::function<QStringList()> keyboardInputLanguages;
};
