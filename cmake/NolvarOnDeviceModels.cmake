# The on-device model runtime: ONNX Runtime's headers as an IMPORTED target (library and headers
# from the cache scripts/fetch-models fills) and the Silero model's path. Configuring runs the
# fetch only when the cache lacks a file, so a clean rebuild downloads nothing.
#
#   nolvar::onnxruntime          headers, with an rpath to the cached library; its file in
#                                the target's NOLVAR_LIBRARY_FILE
#   NOLVAR_SILERO_MODEL_PATH     the Silero v5 model file
include_guard(GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/NolvarDependencyCache.cmake)

set(NOLVAR_ONNXRUNTIME_VERSION 1.21.0)

set(ort_root "${NOLVAR_DEPS_DIR}/onnxruntime-${NOLVAR_ONNXRUNTIME_VERSION}")
set(ort_library "${ort_root}/lib/libonnxruntime.so.1")
set(ort_include "${NOLVAR_DEPS_LINK}/onnxruntime-${NOLVAR_ONNXRUNTIME_VERSION}/include")
# In the cache, so that the folder that installs the program sees it too.
set(NOLVAR_SILERO_MODEL_PATH "${NOLVAR_DEPS_DIR}/models/silero_vad_v5.onnx" CACHE INTERNAL "the Silero v5 model file")

if(NOT EXISTS "${ort_library}" OR NOT EXISTS "${ort_include}/onnxruntime_cxx_api.h"
   OR NOT EXISTS "${NOLVAR_SILERO_MODEL_PATH}")
    nolvar_fetch_dependencies("ONNX Runtime and the Silero model" "the on-device models are")
endif()

# The headers' C API must not be newer than the library's.
file(STRINGS "${ort_include}/onnxruntime_c_api.h" ort_api_line REGEX "^#define ORT_API_VERSION ")
string(REGEX REPLACE "^#define ORT_API_VERSION ([0-9]+).*" "\\1" ort_api_version "${ort_api_line}")
string(REGEX MATCH "^1\\.([0-9]+)\\." ort_minor_match "${NOLVAR_ONNXRUNTIME_VERSION}")
if(NOT ort_api_version EQUAL CMAKE_MATCH_1)
    message(FATAL_ERROR "ONNX Runtime headers speak C API ${ort_api_version}, the library ${NOLVAR_ONNXRUNTIME_VERSION}")
endif()

if(NOT TARGET nolvar::onnxruntime)
    # The headers only: the program loads the library itself, by its soname, when it makes its
    # first model, so a process that needs none never maps it. The library's file stays on the
    # target for whoever ships it beside a program.
    add_library(nolvar::onnxruntime INTERFACE IMPORTED GLOBAL)
    set_target_properties(nolvar::onnxruntime PROPERTIES
        NOLVAR_LIBRARY_FILE "${ort_library}"
        INTERFACE_INCLUDE_DIRECTORIES "${ort_include}"
        INTERFACE_COMPILE_DEFINITIONS ORT_API_MANUAL_INIT
        INTERFACE_LINK_LIBRARIES "${CMAKE_DL_LIBS}")
    # Executables find the library where the cache keeps it, without LD_LIBRARY_PATH. The
    # installable program (NOLVAR_INSTALLABLE) looks in a folder beside it instead, in the build
    # tree as installed.
    set_property(TARGET nolvar::onnxruntime APPEND PROPERTY
        INTERFACE_LINK_OPTIONS "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:NOLVAR_INSTALLABLE>>>:LINKER:-rpath,${ort_root}/lib>")
endif()
