#include "Voice/Input/InputBus/BusError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString BusError::errorDescription() const
{
    switch (m_kind) {
    case Kind::vpioUnsupportedOnRoute:
        return QCoreApplication::translate("BusError", "VPIO not allowed on this route: %1").arg(m_payload);
    case Kind::vpioLeaseUnavailable:
        return QCoreApplication::translate("BusError", "Another VPIO lease is active: %1").arg(m_payload);
    case Kind::tapInstallFailed:
        return QCoreApplication::translate("BusError", "Tap install failed: %1")
            .arg(m_underlying ? m_underlying->description : QString());
    case Kind::busNotRunning:
        return QCoreApplication::translate("BusError", "AudioInputBusService is not running");
    case Kind::busPausedForSleep:
        break;
    }
    return QCoreApplication::translate("BusError", "Bus paused for system sleep");
}

AudioEngineError BusErrors::busError(int code, const QString &text)
{
    return AudioEngineError{QString::fromLatin1(busDomain), code, text};
}

BusError BusErrors::wrapped(int code, const QString &text)
{
    return BusError::tapInstallFailed(busError(code, text));
}

QString BusErrors::describe(const BusFailure &failure)
{
    if (const auto *bus = std::get_if<BusError>(&failure))
        return bus->errorDescription();
    return std::get<AudioEngineError>(failure).description;
}
