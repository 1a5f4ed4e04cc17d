# What keeps a whole build affordable on a two-core machine: a compiler cache, a fast linker and
# one set of precompiled headers shared by every target. None of them changes what is built.
include_guard(GLOBAL)

# A compiler cache, when installed. Its folder stays outside the tree (ccache's own default under
# the user's cache folder), so a fresh clone or a new build tree of the same commit is mostly cache
# hits. Paths are hashed relative to the tree and the build folder's name is left out of the debug
# information's hash, so the cache also serves a clone at another place.
option(NOLVAR_CCACHE "Compile through ccache when it is installed" ON)
find_program(NOLVAR_CCACHE_PROGRAM ccache)
set(NOLVAR_CCACHE_LAUNCHER OFF)
if(NOLVAR_CCACHE AND NOLVAR_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # The sloppiness lets ccache accept the precompiled header. GCC never writes that header the
    # same way twice, so ccache hashes the checksum file written beside it instead of its bytes
    # (see the precompiled header's target below); without the checksum it would miss for every
    # file of a fresh clone.
    # ccache keys each result on the locale too (it changes the compiler's messages): every
    # compilation runs in the one locale (LANG=C.UTF-8 alone), whatever the shell that started the
    # build has set.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
            --unset=LC_ALL --unset=LC_CTYPE --unset=LC_MESSAGES --unset=LANGUAGE LANG=C.UTF-8
            CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
            CCACHE_NOHASHDIR=true
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            CCACHE_PCH_EXTSUM=true
        ${NOLVAR_CCACHE_PROGRAM})
    set(NOLVAR_CCACHE_LAUNCHER ON)
endif()

# The compiler cache can only serve a unit whose source is the same, and two of Qt's generators
# write a different file for the same input: qmlcachegen orders the declarations of the C++ it
# compiles each view to by where its objects happen to lie in memory, and rcc stamps every file it
# embeds with its modification time, which is new in each build tree (its copies of the QML files
# and qmldirs, the translations) and in each clone. Every new build tree recompiled each view and
# resource. qmlcachegen's declarations are sorted after it runs, and rcc writes the resource format
# without modification times: a resource then reads as undated. Nothing here reads a resource's
# date but Qt's QML disk cache, which never stores a view compiled from an undated file (and the
# views compiled ahead of time carry no date).
# nolvar_run_qt_tool_through(<imported tool target> <command…>): runs the tool as <command…>, in
# which @tool_path@ stands for the tool itself.
function(nolvar_run_qt_tool_through tool)
    if(NOT TARGET ${tool})
        return()
    endif()
    get_target_property(tool_path ${tool} LOCATION)
    get_filename_component(tool_name ${tool_path} NAME)
    # The generated files depend on the wrapper, no longer on the tool: the wrapper names the digest
    # of each program it runs, so a new Qt, or an edited script, writes a new wrapper and they are
    # generated again.
    set(tool_command "")
    set(tool_digests "")
    foreach(word IN LISTS ARGN)
        string(REPLACE "@tool_path@" "${tool_path}" word "${word}")
        string(APPEND tool_command " '${word}'")
        if(IS_ABSOLUTE "${word}" AND EXISTS "${word}" AND NOT IS_DIRECTORY "${word}")
            file(SHA256 "${word}" digest)
            string(APPEND tool_digests "# ${digest}\n")
            set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${word}")
        endif()
    endforeach()
    string(STRIP "${tool_command}" tool_command)
    set(wrapper ${PROJECT_BINARY_DIR}/qt-tools/${tool_name})
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/qt_tool_wrapper.sh.in ${wrapper} @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # Every configuration the tool was imported for, and the plain location CMake falls back to.
    get_target_property(configurations ${tool} IMPORTED_CONFIGURATIONS)
    set_property(TARGET ${tool} PROPERTY IMPORTED_LOCATION ${wrapper})
    foreach(configuration IN LISTS configurations ITEMS NONE)
        if(configuration)
            string(TOUPPER ${configuration} configuration)
            set_property(TARGET ${tool} PROPERTY IMPORTED_LOCATION_${configuration} ${wrapper})
        endif()
    endforeach()
endfunction()
nolvar_run_qt_tool_through(Qt6::qmlcachegen ${CMAKE_CURRENT_LIST_DIR}/qmlcachegen_in_order.sh @tool_path@)
nolvar_run_qt_tool_through(Qt6::rcc @tool_path@ --format-version 1)

# mold links the many test programs in a fraction of the default linker's time.
find_program(NOLVAR_MOLD_PROGRAM mold)
if(NOLVAR_MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# The sanitized tree links its programs position-dependent. Each of the sanitizers' checks keeps a
# record of where it is, with pointers in it: a position-independent program would carry millions
# of relocations for them (a quarter of the application's file), rewrite every page of its data at
# each start, and the application hashes its own file once a launch. Its code stays compiled
# position-independent, as the libraries share it; the app's tree and the benchmarks' keep the
# compiler's default.
if(NOLVAR_SANITIZE)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# Each library compiles its sources in batches: the code every source instantiates from Qt's and
# the standard library's templates is then generated once a batch instead of once a file, which
# halves the optimised, sanitized build. scripts/test --plain turns it off for quick rebuilds of
# one file.
option(NOLVAR_UNITY "Compile each library's sources in batches" ON)
option(NOLVAR_GROUP_TESTS "Build each test folder's tests into one program" ON)

# nolvar_use_unity_build(<target>): compile <target>'s sources in batches of up to 160 KB of source
# (64 sources at most). A batch is filled by size rather than by count: what a batch pays once (the
# precompiled header, the template code its sources share) is then paid once for a library's many
# small sources too, while a batch of large sources still stays short enough to share two cores
# with its neighbours. The batch files
# are written here rather than left to CMake's own batching, whose files include each source by its
# absolute path: a clone in another folder would then miss the compiler cache for every batch.
# These include each source relative to the batch file, so the same commit compiles to the same
# batches wherever it is cloned. An edited source rebuilds its batch through the compiler's own
# dependency list.
set(NOLVAR_UNITY_BATCH_SIZE 64)
set(NOLVAR_UNITY_BATCH_BYTES 160000)
function(nolvar_use_unity_build target)
    if(NOT NOLVAR_UNITY)
        return()
    endif()
    # The warning is meant for headers, and in a batch every source reads as one: a source's own
    # anonymous types held by its coroutines' frames would be flagged.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    # X11's and GLib's headers define macros (None, Status, signals…) that break the names of
    # whatever source follows them in a batch: such sources compile on their own.
    get_target_property(sources ${target} SOURCES)
    set(batched)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE)
        # A source given settings of its own (a renamed entry point…) would lose them in a batch.
        get_source_file_property(own_definitions ${source} COMPILE_DEFINITIONS)
        get_source_file_property(own_options ${source} COMPILE_OPTIONS)
        # Only the tree's own sources: a generated one exists only once something has written it,
        # so taking it in would give the same sources other batches at the next configure.
        string(FIND "${path}" "${PROJECT_BINARY_DIR}/" in_build)
        string(FIND "${path}" "${PROJECT_SOURCE_DIR}/" in_tree)
        if(path MATCHES "\\.cpp$" AND in_tree EQUAL 0 AND NOT in_build EQUAL 0 AND EXISTS ${path}
           AND NOT own_definitions AND NOT own_options)
            file(READ ${path} text)
            if(NOT text MATCHES "#include <X11/|#include <gio/|#include <glib|#include <atspi|Atspi[A-Za-z]*\\.h\"")
                list(APPEND batched ${path})
            endif()
        endif()
    endforeach()
    # A single source is still worth a batch when it takes in the target's moc output.
    get_target_property(automoc ${target} AUTOMOC)
    list(LENGTH batched count)
    if(count EQUAL 0 OR (count EQUAL 1 AND NOT automoc))
        return()
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
    set(batch 0)
    set(content "")
    set(in_batch 0)
    set(batch_bytes 0)
    foreach(path IN LISTS batched)
        file(SIZE ${path} bytes)
        math(EXPR with_source "${batch_bytes} + ${bytes}")
        if(in_batch GREATER 0 AND (in_batch EQUAL NOLVAR_UNITY_BATCH_SIZE OR with_source GREATER NOLVAR_UNITY_BATCH_BYTES))
            nolvar_write_batch(${target} ${folder}/batch_${batch}.cpp "${content}")
            math(EXPR batch "${batch} + 1")
            set(content "")
            set(in_batch 0)
            set(with_source ${bytes})
        endif()
        file(RELATIVE_PATH relative ${folder} ${path})
        string(APPEND content "#include \"${relative}\"\n")
        math(EXPR in_batch "${in_batch} + 1")
        set(batch_bytes ${with_source})
    endforeach()
    # The last batch also takes the target's moc output, which would otherwise be a unit of its
    # own that loads the whole precompiled header for a few meta-object tables, or for nothing.
    if(automoc)
        set(mocs ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp)
        file(RELATIVE_PATH relative ${folder} ${mocs})
        # (The file exists only where CMake runs moc for the target.)
        string(APPEND content "#if __has_include(\"${relative}\")\n#include \"${relative}\"\n#endif\n")
        set_source_files_properties(${mocs} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
    if(NOT content STREQUAL "")
        nolvar_write_batch(${target} ${folder}/batch_${batch}.cpp "${content}")
    endif()
    # The sources stay listed (their headers are still scanned for moc) but are compiled only
    # through their batches.
    set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# A source in a batch sees the includes of the sources before it, so one that forgot an include
# builds here and breaks where sources compile one by one. `nolvar_sources_alone`, run after the
# build (scripts/test does), compiles each batched source of src/ that a change touched on its own, syntax only and
# through the compiler cache. (The test packages bring python3.)
find_program(NOLVAR_PYTHON_PROGRAM python3)
if(NOLVAR_UNITY AND NOLVAR_PYTHON_PROGRAM)
    set(launcher)
    if(NOLVAR_CCACHE_LAUNCHER)
        set(launcher ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
    add_custom_target(nolvar_sources_alone
        COMMAND ${NOLVAR_PYTHON_PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/compile_sources_alone.py
            ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${launcher}
        COMMENT "Compiling each batched source on its own"
        USES_TERMINAL VERBATIM)
endif()

# nolvar_write_batch(<target> <file> <content>): writes a batch file, leaving it untouched when the
# content is the same so a new configure rebuilds nothing.
function(nolvar_write_batch target file content)
    file(CONFIGURE OUTPUT ${file} CONTENT "// Generated when configuring: one batch of ${target}'s sources.\n${content}" @ONLY)
    target_sources(${target} PRIVATE ${file})
    # moc finds nothing in a batch that it has not found in the sources themselves.
    set_source_files_properties(${file} PROPERTIES SKIP_AUTOGEN ON)
endfunction()

# The views' QML is compiled to C++ ahead of time, one compilation per file. The test trees load
# it as source instead (NOLVAR_QML_CACHEGEN=OFF): that is a fifth of their libraries' build, and
# the engine compiles the same files when a test loads them, failing the test on an error.
option(NOLVAR_QML_CACHEGEN "Compile the views' QML ahead of time" ON)
set(NOLVAR_QML_MODULE_OPTIONS "")
if(NOT NOLVAR_QML_CACHEGEN)
    set(NOLVAR_QML_MODULE_OPTIONS NO_CACHEGEN)
endif()

# Every target shares one precompiled header (Qt, QCoro and the standard library), built once.
# A shared precompiled header must be used with the flags and macros it was built with: the
# libraries' position-independent code is used by the programs too, and _REENTRANT (which some
# pkg-config files add) is defined everywhere.
option(NOLVAR_PCH "Use precompiled headers" ON)
if(NOLVAR_PCH)
    set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
    add_compile_definitions(_REENTRANT)
endif()

# The folders of src/ whose code every audio buffer passes through.
set(NOLVAR_AUDIO_PATH_FOLDERS "src/(Platform|Voice/Input|Voice/Listening|Voice/Shared)")

# nolvar_use_shared_pch(<target>): compile the library <target> with the shared precompiled header,
# and with the options of the libraries off the audio path where it is one of them.
function(nolvar_use_shared_pch target)
    set(header nolvar_pch)
    if(NOLVAR_OFF_AUDIO_PATH_OPTIONS
       AND NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/${NOLVAR_AUDIO_PATH_FOLDERS}(/|$)")
        target_compile_options(${target} PRIVATE ${NOLVAR_OFF_AUDIO_PATH_OPTIONS})
        set(header nolvar_off_audio_path_pch)
    endif()
    if(NOLVAR_PCH)
        target_precompile_headers(${target} REUSE_FROM ${header})
    endif()
endfunction()

# nolvar_share_pch_with_qml_plugin(<target>): the plugin a QML module of <target> made, and the
# unit that registers it, each a few lines over Qt's headers, read those headers from the shared
# precompiled header too instead of parsing them again for every module.
function(nolvar_share_pch_with_qml_plugin target)
    if(NOT NOLVAR_PCH)
        return()
    endif()
    get_target_property(plugin ${target} QT_QML_MODULE_PLUGIN_TARGET)
    if(NOT plugin OR NOT TARGET ${plugin})
        return()
    endif()
    foreach(unit IN ITEMS ${plugin} ${plugin}_init)
        if(TARGET ${unit})
            target_precompile_headers(${unit} REUSE_FROM nolvar_pch)
            # Its moc output is empty or a few tables: loading the header would be all its work.
            get_target_property(unit_binary_dir ${unit} BINARY_DIR)
            set_source_files_properties(${unit_binary_dir}/${unit}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${unit} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()

# nolvar_add_pch(<target> [<compile option>…]): a target that compiles the shared header, with the
# given options on top of the tree's own.
function(nolvar_add_pch target)
    # The header is built with no macros of Qt's modules: a precompiled header is refused where a
    # macro it was built with is missing, and each target defines only its own modules' macros.
    # So it takes just the modules' include folders, not the modules themselves.
    add_library(${target} STATIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch/nolvar_pch.cpp)
    foreach(module IN ITEMS Qt6::Platform Qt6::Core Qt6::Gui Qt6::Network Qt6::Sql Qt6::DBus QCoro6::Core)
        target_include_directories(${target} SYSTEM PRIVATE
            $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    # The one macro Qt's core adds to every target of an optimised build.
    target_compile_definitions(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
    target_compile_options(${target} PRIVATE ${ARGN})
    target_precompile_headers(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch/nolvar_pch.h)
    # The header's checksum for ccache is written by the header's own compile, so it is there
    # before any compile that waits for the header starts, and gone while the header is rebuilt.
    if(NOLVAR_CCACHE_LAUNCHER)
        set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch/compile_with_checksum.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
            ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
endfunction()

if(NOLVAR_PCH)
    nolvar_add_pch(nolvar_pch)
    # The test programs' header is built with their options: GCC refuses a header compiled at
    # another optimisation level.
    if(NOLVAR_TEST_PROGRAM_OPTIONS)
        nolvar_add_pch(nolvar_test_pch ${NOLVAR_TEST_PROGRAM_OPTIONS})
    endif()
    if(NOLVAR_OFF_AUDIO_PATH_OPTIONS)
        nolvar_add_pch(nolvar_off_audio_path_pch ${NOLVAR_OFF_AUDIO_PATH_OPTIONS})
    endif()
endif()

# nolvar_compile_test_program(<target>): compile the test program <target> with the test programs'
# options and the precompiled header built with them, all but its moc output: that is nearly
# always empty (a test's class has its moc included by its source), and loading the header would
# be all that unit's work.
# The benchmarks take them too: the optimised trees, whose figures count, have no such options.
function(nolvar_compile_test_program target)
    set(header nolvar_pch)
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/(tests|fuzz|bench)(/|$)")
        target_compile_options(${target} PRIVATE ${NOLVAR_TEST_PROGRAM_OPTIONS})
        if(TARGET nolvar_test_pch)
            set(header nolvar_test_pch)
        endif()
    endif()
    if(NOLVAR_PCH)
        target_precompile_headers(${target} REUSE_FROM ${header})
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# QtTest gives every test program its own source and build folders as macros, for QFINDTESTDATA,
# which no test here uses; with them no test program's compilation could be reused by a clone in
# another folder. Only the module's own macro stays.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
