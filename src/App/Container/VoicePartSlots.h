// The container's floor of the dictation road's parts that stand on their own: audio devices and
// routes, the text steps around a polish, delivery and the records of each dictation.
#pragma once

#include "App/Container/FeatureSlots.h"

class AlwaysListenModeResolver;
class AudioEngineTeardown;
class AudioGainNormalizing;
class AudioInputDeviceService;
class AudioRouteReporter;
class BluetoothOutputRepair;
class BuiltInMicCaptureService;
class BusFallbackBudget;
class CapabilityAvailability;
class DebugAudioRetentionService;
class DictationDelivery;
class DictationLanguageHints;
class DictationRecordWriter;
class DictationTextPreprocessor;
class DictionaryAutoLearnService;
class DictionaryPolishBuilder;
class DualStreamSecondaryService;
class LiveVoiceMetricsService;
class PromptTemplateAttributionStore;
class PromptTemplateInstaller;
class RegexReplacementApplier;
class SessionTrustService;
class SnippetMatcher;
struct SnippetVariableSources;
class SpokenLanguagesService;
class SystemAudioOutputMonitorService;

class VoicePartSlots : public FeatureSlots
{
public:
    // Audio input: the device model, the route reported, the one way an audio engine is disposed
    // of, and the budget of the input bus's fallbacks.
    AudioRouteReporter &audioRouteReporter();
    AudioInputDeviceService &audioInputDeviceService();
    AudioEngineTeardown &audioEngineTeardown();
    BusFallbackBudget &busFallbackBudget();
    // The echo-cancelled second capture stream beside the ambient listener.
    DualStreamSecondaryService &dualStreamSecondaryService();
    // Capture of the built-in microphone while a headset plays; repair of a headset stuck in
    // hands-free mode.
    BuiltInMicCaptureService &builtInMicCaptureService();
    BluetoothOutputRepair &bluetoothOutputRepair();
    // The system-output monitor echo cancellation consults.
    SystemAudioOutputMonitorService &systemAudioOutputMonitor();

    // The languages of a dictation, the user's spoken languages, and the names learned from polish.
    DictationLanguageHints &dictationLanguageHints();
    SpokenLanguagesService &spokenLanguagesService();
    DictionaryAutoLearnService &dictionaryAutoLearnService();
    // Snippets, the dictionary's replacements and payload, and the steps around every polish.
    SnippetMatcher &snippetMatcher();
    // Where snippet variables read the clipboard, the application in front and the user; each
    // asked at its use, so building them opens neither the display nor the session.
    SnippetVariableSources snippetVariableSources();
    RegexReplacementApplier &regexReplacementApplier();
    DictionaryPolishBuilder &dictionaryPolishBuilder();
    DictationTextPreprocessor &dictationTextPreprocessor();
    // What a dictation session asks besides the listening: whether an application has a
    // capability on, the gain, the kept audio and the delivery of its text.
    CapabilityAvailability &capabilityAvailability();
    AudioGainNormalizing &audioGainNormalizer();
    DebugAudioRetentionService &debugAudioRetentionService();
    DictationDelivery &dictationDelivery();
    // The trust a listening session has earned, and the metrics of the latest owner-voice
    // verification.
    SessionTrustService &sessionTrustService();
    LiveVoiceMetricsService &liveVoiceMetricsService();
    // Each delivered dictation's record and the day's usage totals, announced once saved.
    DictationRecordWriter &dictationRecordWriter();
    // Which snippets came from a prompt template, and the installer of template links.
    PromptTemplateAttributionStore &promptTemplateAttribution();
    PromptTemplateInstaller &promptTemplateInstaller();
    // The listening mode each application gets (onboarding context, its override, the global mode).
    AlwaysListenModeResolver &alwaysListenModeResolver();

protected:
    VoicePartSlots() = default;
};
