/*
 * Defines the logging category that LinuxSettingsLauncher writes its warnings to.
 */
#include "Platform/Permissions/PermissionsLogging.h"

Q_LOGGING_CATEGORY(lcPermissions, "nolvar.permissions")
