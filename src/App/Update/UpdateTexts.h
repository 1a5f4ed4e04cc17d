// The updater's and the forced-update gate's texts, looked up in the interface language with the
// English text as the key.
#pragma once

#include <QCoreApplication>

// Called through a class, so that the catalogue tools read the same context as the lookup.
struct UpdateTexts {
    Q_DECLARE_TR_FUNCTIONS(UpdateTexts)
};
