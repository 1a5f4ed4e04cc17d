// The stable identifiers of the managed services and components.
#pragma once

namespace ServiceID
{
// Being inline, each array has one definition shared by all source files that include this header,
// and it needs no construction at start-up. The texts all differ, and a new one must too, or two
// services would share an identifier.
inline constexpr char ambientListener[] = "ambient_listener";
inline constexpr char soundClassifier[] = "sound_classifier";
inline constexpr char networkReachability[] = "network_reachability";
inline constexpr char permissionWatcher[] = "permission_watcher";
inline constexpr char backendClient[] = "backend_client";
inline constexpr char wakeWordDetector[] = "wake_word_detector";
inline constexpr char voicePipeline[] = "voice_pipeline";
inline constexpr char endWordWatcher[] = "end_word_watcher";
inline constexpr char speakerVerifier[] = "speaker_verifier";
inline constexpr char audioRecorder[] = "audio_recorder";
inline constexpr char modelContainer[] = "model_container";
}
