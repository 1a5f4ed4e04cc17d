// The stored settings that belong to the signed-in user: what a wiping sign-out and an account
// deletion erase, in the order they erase them.
#pragma once

#include <array>

namespace AccountDataKeys
{
// The voice and language settings: removed first by both a wiping sign-out and a deletion.
inline constexpr std::array voiceAndLanguage{
    "nolvar.voiceprint.v1",
    "nolvar.voiceTemplates.v2",
    "nolvar.voiceTemplates.v3",
    "nolvar.spokenLanguages",
    "nolvar.handsFreeMasterEnabled",
    "nolvar.alwaysListenMode",
    "nolvar.sessionDetectedLanguage",
};

// Removed next by a wiping sign-out.
inline constexpr std::array signOutWipe{
    "nolvar.environmentMode",
    "nolvar.dictionary.defaultSeeds.v1",
    "nolvar.dictionary.defaultSeeds.v2",
    "nolvar.perAppSettings.v1",
    "nolvar.perAppSettings.v1.unreadable",
    "nolvar.autocomplete.settings",
    "nolvar.toneCatalog.cacheV1",
    "nolvar.appCategorization.classifierCacheV1",
    "nolvar.appCategorization.catalogV1",
    "nolvar.appCategorization.catalogVersion",
    "nolvar.appCategorization.catalogVersion.defaults",
    "nolvar.appCategorization.catalogFetchedAt",
    "nolvar.postPasteAction",
    "nolvar.postPasteActionDelayMs",
};

// The per-application variants of the post-paste settings: the prefix, then an application id.
inline constexpr std::array perApplicationPrefixes{
    "nolvar.autoEnterDelayMs.",
    "nolvar.postActionConfigured.",
};

// Removed next by an account deletion, which keeps the per-application and environment settings.
// Both generations of the dictionary seed flag go, or a wiped install would never be seeded again.
inline constexpr std::array accountDeletion{
    "nolvar.dictionary.defaultSeeds.v1",
    "nolvar.dictionary.defaultSeeds.v2",
};

// Removed last by both, so the next start shows onboarding again.
inline constexpr char onboardingCompleted[] = "nolvar.onboardingCompleted";

// The folders of the private runtime folder that keep copies of the user's recordings: the
// debug audio and the recordings kept for a retry. Both go at the same place of an erasure.
inline constexpr char debugAudioFolder[] = "nolvar-debug-audio";
inline constexpr char retryCacheFolder[] = "nolvar-retry-cache";
}
