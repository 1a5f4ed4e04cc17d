# The dependency cache scripts/fetch-models fills (ONNX Runtime, the models, the interface's faces
# and icons) and the one way configuring fills it. Callers fetch only when a file they need is
# missing, so a clean rebuild downloads nothing.
#
#   NOLVAR_DEPS_DIR                              where the cache lives
#   NOLVAR_DEPS_LINK                             the link to it in the build tree, for include paths
#   nolvar_fetch_dependencies(<what> <needed>)   runs scripts/fetch-models; <what> names what is
#                                                fetched, <needed> what fails without it
include_guard(GLOBAL)

if(NOT NOLVAR_DEPS_DIR)
    if(DEFINED ENV{NOLVAR_DEPS_DIR})
        set(deps_dir "$ENV{NOLVAR_DEPS_DIR}")
    elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(deps_dir "$ENV{XDG_CACHE_HOME}/nolvar-deps")
    else()
        set(deps_dir "$ENV{HOME}/.cache/nolvar-deps")
    endif()
    # Kept in the cache: a later configure under another environment (the test sandbox) must
    # still find the same files.
    set(NOLVAR_DEPS_DIR "${deps_dir}" CACHE PATH "Where scripts/fetch-models keeps ONNX Runtime and the models")
endif()

# Compilations reach the cache's headers through this link in the build tree: the compiler cache
# hashes paths inside the tree relative to it, so the same sources compile to the same cached
# results wherever the download cache lies.
set(NOLVAR_DEPS_LINK "${PROJECT_BINARY_DIR}/nolvar-deps")
file(CREATE_LINK "${NOLVAR_DEPS_DIR}" "${NOLVAR_DEPS_LINK}" SYMBOLIC)

function(nolvar_fetch_dependencies what needed)
    message(STATUS "Fetching ${what} into ${NOLVAR_DEPS_DIR}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env NOLVAR_DEPS_DIR=${NOLVAR_DEPS_DIR} ${PROJECT_SOURCE_DIR}/scripts/fetch-models
        RESULT_VARIABLE fetch_result)
    if(NOT fetch_result EQUAL 0)
        message(FATAL_ERROR "scripts/fetch-models failed (${fetch_result}): ${needed} required")
    endif()
endfunction()
