// Links the application's static QML module into the test that includes this header, once per
// compilation unit even where a folder's tests are compiled together.
#pragma once

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Nolvar_Companion_LibraryPlugin)
