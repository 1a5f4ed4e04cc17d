/*
 * Builds the two reasons a deletion can stop: a missing sign-in gets a fixed, translatable text
 * that tells the user what to do, while a failed local erasure passes on the store's own message
 * unchanged.
 */
#include "Auth/AccountDeletionError.h"

#include <QCoreApplication>

AccountDeletionError AccountDeletionError::notSignedIn()
{
    return {notSignedInCode,
            QCoreApplication::translate("UserSession",
                                        "Couldn’t reach Nolvar’s servers to delete your account. Please sign in again "
                                        "and retry the delete from Account → Delete account data.")};
}

AccountDeletionError AccountDeletionError::recordsNotErased(const QString &storeMessage)
{
    return {recordsNotErasedCode, storeMessage};
}
