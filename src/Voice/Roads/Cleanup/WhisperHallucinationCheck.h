// The quick check that drops a transcript before any clean-up: a known artefact on its own
// ("[music]", "thanks for watching"), or one word said over and over.
#pragma once

#include <QString>

[[nodiscard]] bool looksLikeWhisperHallucination(const QString &transcript);
