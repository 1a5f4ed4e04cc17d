/*
 * Gives a caught exception a readable type name and writes a fault to the event log.
 */
#include "Diagnostics/AudioEngineGuard.h"

#include "Core/EventLog.h"

#include <cstdlib>
#include <cxxabi.h>

using namespace Qt::StringLiterals;

QString AudioEngineGuard::exceptionName(const std::type_info &type)
{
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // When demangling fails, the raw type name is reported instead.
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    // The demangler allocates its result with malloc, so it is released with free, after the
    // QString has copied it; freeing null does nothing.
    std::free(demangled);
    return name;
}

void AudioEngineGuard::reportFault(EventLog *log, const QString &operation, const EngineFault &fault)
{
    if (!log)
        return;
    log->log(EventKind::error,
             u"Audio engine "_s + operation + u" raised "_s + fault.name + u" — caught by the engine guard"_s, QString(),
             QVariantMap{
                 {u"step"_s, u"engine_op_nsexception"_s},
                 {u"op"_s, operation},
                 {u"exception"_s, fault.name},
                 {u"reason"_s, fault.reason},
             });
}
