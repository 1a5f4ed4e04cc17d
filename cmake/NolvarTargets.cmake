# nolvar_add_library(<target> SOURCES ... [LIBS ...])
#   One static library per feature folder; everything includes headers as "Folder/File.h".
function(nolvar_add_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    nolvar_use_shared_pch(${target})
    nolvar_use_unity_build(${target})
    set_property(GLOBAL APPEND PROPERTY NOLVAR_FEATURE_LIBRARIES ${target})
endfunction()

# nolvar_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [ENVIRONMENT ...] [RESOURCE_LOCK <name>])
#   A QtTest executable registered with CTest. Label it by what it needs to run:
#   unit, network, x11, dbus, audio. Tests that move the focus or own the clipboard of the shared
#   display take RESOURCE_LOCK x11-focus, so they never run side by side. Every test links the
#   manual clock of tests/support.
function(nolvar_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test nolvar_testsupport_clock ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    nolvar_use_test_pch(${name})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    if(NOLVAR_TEST_TIMEOUT_FACTOR GREATER 1)
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${NOLVAR_TEST_TIMEOUT_FACTOR}")
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;${ARG_ENVIRONMENT}")
    if(ARG_RESOURCE_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
    endif()
endfunction()
