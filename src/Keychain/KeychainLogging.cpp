/*
 * Defines the category object that the keychain code logs through.
 */
#include "Keychain/KeychainLogging.h"

Q_LOGGING_CATEGORY(lcKeychain, "nolvar.keychain")
