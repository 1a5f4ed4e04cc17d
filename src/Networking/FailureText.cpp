/*
 * Rethrows a captured exception so that the catch order picks where its text comes from.
 */
#include "Networking/FailureText.h"

#include "Networking/AIServiceError.h"
#include "Networking/BackendError.h"

QString FailureText::of(const std::exception_ptr &error, const std::optional<QString> &unknown)
{
    try {
        // `error` must hold an exception: rethrowing a null pointer is undefined behaviour.
        std::rethrow_exception(error);
    } catch (const AIServiceError &failure) {
        return failure.errorDescription();
    } catch (const BackendError &failure) {
        return failure.errorDescription();
    } catch (const std::exception &failure) {
        return QString::fromLocal8Bit(failure.what());
    } catch (...) {
    }
    // An empty `unknown` still counts as given.
    return unknown ? *unknown : AIServiceError::networkUnavailable().errorDescription();
}
