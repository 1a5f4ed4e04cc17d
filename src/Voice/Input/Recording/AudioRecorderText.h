// The recorder's user-facing texts, all in one translation context.
#pragma once

#include <QCoreApplication>

// Called through a class, so that the catalogue tools read the same context as the lookup.
struct AudioRecorderTexts {
    Q_DECLARE_TR_FUNCTIONS(AudioRecorderTexts)
};
