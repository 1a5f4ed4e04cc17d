// Guarded audio-engine calls: a failure the audio layer raises (an exception, or an error code
// it turns into an EngineFault) never escapes; the caller gets a value back and the failure is
// logged as an "error" event.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <typeinfo>

class EventLog;

// A failure raised inside an engine or node operation: a short name and the reason, if any.
// The audio layer may also throw one itself where it only has an error code.
struct EngineFault {
    QString name;
    QString reason;

    // For an error code of the audio layer, e.g. fromStatus(-3, pa_strerror(-3)).
    [[nodiscard]] static EngineFault fromStatus(int status, const QString &reason = {})
    {
        return EngineFault{QStringLiteral("error %1").arg(status), reason};
    }
};

// An error value handed back to the caller of a guarded start or tap installation.
struct AudioEngineError {
    QString domain;
    int code = 0;
    QString description;
};

namespace AudioEngineGuard
{
inline constexpr char errorDomain[] = "NolvarAudioEngine";
inline constexpr int startFaultCode = -1;
inline constexpr int installTapFaultCode = -2;

using FaultCallback = std::function<void(const EngineFault &)>;

// The name under which a caught C++ exception is reported ("std::runtime_error").
[[nodiscard]] QString exceptionName(const std::type_info &type);

// Runs `block` and returns what it raised, or nothing when it returned normally.
template<typename Block>
[[nodiscard]] std::optional<EngineFault> runCatching(Block &&block) noexcept
{
    try {
        std::forward<Block>(block)();
        return std::nullopt;
    } catch (const EngineFault &fault) {
        return fault;
    } catch (const std::exception &exception) {
        return EngineFault{exceptionName(typeid(exception)), QString::fromLocal8Bit(exception.what())};
    } catch (...) {
        return EngineFault{QStringLiteral("unknown exception"), QString()};
    }
}

// Logs one "error" event for `fault` in operation `operation`; the log takes it from any thread
// without making the caller wait. Does nothing without a log.
void reportFault(EventLog *log, const QString &operation, const EngineFault &fault);

namespace detail
{
inline void handleFault(EventLog *log, const char *operation, const EngineFault &fault,
                        const FaultCallback &onFault)
{
    if (onFault)
        onFault(fault);
    reportFault(log, QString::fromLatin1(operation), fault);
}

// Runs an operation that returns nothing, or an optional fault for the failures the audio
// layer reports by error code.
template<typename Operation>
std::optional<EngineFault> runOperation(Operation &operation)
{
    std::optional<EngineFault> reported;
    auto raised = runCatching([&] {
        if constexpr (std::is_void_v<std::invoke_result_t<Operation &>>)
            operation();
        else
            reported = operation();
    });
    return raised ? raised : reported;
}

// runOperation, with any fault handed to the callback and the log under `operation`'s name.
template<typename Operation>
std::optional<EngineFault> guardOperation(EventLog *log, const char *operation, Operation &run,
                                          const FaultCallback &onFault)
{
    const auto fault = runOperation(run);
    if (fault)
        handleFault(log, operation, *fault, onFault);
    return fault;
}

inline AudioEngineError faultError(int code, const char *lead, const EngineFault &fault)
{
    return AudioEngineError{QString::fromLatin1(errorDomain), code,
                            QString::fromLatin1(lead) + fault.name + QStringLiteral(": ") + fault.reason};
}
}

// A read such as a node's output format: the value, or nothing after a fault.
template<typename Read>
[[nodiscard]] auto safeOutputFormat(EventLog *log, Read &&read, const FaultCallback &onFault = {})
    -> std::optional<std::invoke_result_t<Read &>>
{
    std::optional<std::invoke_result_t<Read &>> result;
    if (const auto fault = runCatching([&] { result.emplace(read()); })) {
        detail::handleFault(log, "outputFormat(forBus:)", *fault, onFault);
        return std::nullopt;
    }
    return result;
}

// The engine's start, which returns its ordinary error (nothing on success). A fault becomes a
// code -1 error of the "NolvarAudioEngine" domain; an ordinary error is returned unlogged.
template<typename Start>
[[nodiscard]] std::optional<AudioEngineError> safeStart(EventLog *log, Start &&start,
                                                        const FaultCallback &onFault = {})
{
    std::optional<AudioEngineError> startError;
    if (const auto fault = runCatching([&] { startError = start(); })) {
        detail::handleFault(log, "start()", *fault, onFault);
        return detail::faultError(startFaultCode, "engine.start() raised ", *fault);
    }
    return startError;
}

// The engine's prepare: the fault, or nothing.
template<typename Prepare>
std::optional<EngineFault> safePrepare(EventLog *log, Prepare &&prepare, const FaultCallback &onFault = {})
{
    return detail::guardOperation(log, "prepare()", prepare, onFault);
}

// The engine's stop: the fault, or nothing.
template<typename Stop>
std::optional<EngineFault> safeStop(EventLog *log, Stop &&stop, const FaultCallback &onFault = {})
{
    return detail::guardOperation(log, "stop()", stop, onFault);
}

// Installing a capture tap: nothing on success; a fault becomes a code -2 error.
template<typename Install>
[[nodiscard]] std::optional<AudioEngineError> safeInstallTap(EventLog *log, Install &&install,
                                                             const FaultCallback &onFault = {})
{
    const auto fault = detail::guardOperation(log, "installTap(onBus:)", install, onFault);
    if (!fault)
        return std::nullopt;
    return detail::faultError(installTapFaultCode, "installTap raised ", *fault);
}
}
