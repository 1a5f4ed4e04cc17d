#include "Platform/Onnx/OnnxEnvironment.h"

#include <onnxruntime_cxx_api.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// The folders the loader searches for the program's own libraries, in its order: the search path
// linked into the program ($ORIGIN expanded) among them.
std::vector<std::string> programSearchPath()
{
    void *program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    std::vector<std::max_align_t> storage(size.dls_size / sizeof(std::max_align_t) + 1);
    auto *info = reinterpret_cast<Dl_serinfo *>(storage.data());
    std::vector<std::string> folders;
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, info) == 0 && dlinfo(program, RTLD_DI_SERINFO, info) == 0) {
        for (unsigned int index = 0; index < info->dls_cnt; ++index)
            folders.emplace_back(info->dls_serpath[index].dls_name);
    }
    return folders;
}

// Where `library` is for the program: a path in its own search path, or the name itself for the
// system's (and for a path). A bare name passed to dlopen is searched from the object that calls
// it, which under a sanitizer is the sanitizer's library, knowing nothing of the program's folders.
std::string locate(const char *library)
{
    if (std::strchr(library, '/'))
        return library;
    for (const std::string &folder : programSearchPath()) {
        std::string path = folder + '/' + library;
        if (access(path.c_str(), R_OK) == 0)
            return path;
    }
    return library;
}

// The environment, or why there is none: a library that does not load stays unloaded for the
// process's life, and every model load says why.
struct Runtime {
    std::optional<Ort::Env> env;
    std::string failure;
};

Runtime start()
{
    Runtime runtime;
    const auto api = OnnxEnvironment::openApi(OnnxEnvironment::libraryName);
    if (!api) {
        runtime.failure = api.error().toStdString();
        return runtime;
    }
    Ort::InitApi(api.value());
    try {
        runtime.env.emplace(ORT_LOGGING_LEVEL_WARNING, "nolvar");
    } catch (const Ort::Exception &error) {
        runtime.failure = error.what();
    }
    return runtime;
}
}

Outcome<const OrtApi *, QString> OnnxEnvironment::openApi(const char *library)
{
    void *handle = dlopen(locate(library).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return u"ONNX Runtime does not load: %1"_s.arg(QString::fromLocal8Bit(dlerror()));
    using ApiBaseEntry = const OrtApiBase *(ORT_API_CALL *)();
    const auto entry = reinterpret_cast<ApiBaseEntry>(dlsym(handle, "OrtGetApiBase"));
    const OrtApiBase *base = entry ? entry() : nullptr;
    const OrtApi *api = base ? base->GetApi(ORT_API_VERSION) : nullptr;
    if (!api) {
        const QString name = QString::fromLocal8Bit(library);
        dlclose(handle);
        if (!entry)
            return u"%1 is not ONNX Runtime"_s.arg(name);
        return u"%1 does not speak ONNX Runtime's API version %2"_s.arg(name).arg(ORT_API_VERSION);
    }
    // Kept loaded for the process's life: sessions and the environment live in it.
    return api;
}

Ort::Env &OnnxEnvironment::shared()
{
    static Runtime runtime = start();
    if (!runtime.env)
        throw Ort::Exception(std::string(runtime.failure), ORT_FAIL);
    return *runtime.env;
}
