# nolvar_refuse_conditional_links(<target> <LIBS items>...)
#   A library named under a condition ($<...>) is linked by some builds only, and the include check
#   reads the links as written: LIBS names each library plainly.
function(nolvar_refuse_conditional_links target)
    foreach(item IN LISTS ARGN)
        if(item MATCHES [[\$<]])
            message(FATAL_ERROR "${target} lists the generator expression \"${item}\" in LIBS: name "
                "each library plainly, so that every build links it and its floor is judged")
        endif()
    endforeach()
endfunction()

# nolvar_add_library(<target> SOURCES ... [LIBS ...])
#   One static library per feature folder; everything includes headers as "Folder/File.h".
function(nolvar_add_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    nolvar_refuse_conditional_links(${target} ${ARG_LIBS})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    nolvar_use_shared_pch(${target})
    # Batched once the folder's CMakeLists.txt is read, so the sources a QML module adds are too.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL nolvar_use_unity_build [[${target}]])")
    # Likewise the plugin of a QML module the folder makes of it.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL nolvar_share_pch_with_qml_plugin [[${target}]])")
    set_property(GLOBAL APPEND PROPERTY NOLVAR_FEATURE_LIBRARIES ${target})
endfunction()

# nolvar_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [ENVIRONMENT ...] [RESOURCE_LOCK <name>]
#                 [OWN_PROGRAM] [OWN_SESSION_BUS] [SCREEN <width>x<height>])
#   A QtTest program registered with CTest. Label it by what it needs to run:
#   unit, network, x11, dbus, audio. Tests that move the focus, own the clipboard, click or read
#   the screen of the shared display, or put windows on it, take RESOURCE_LOCK x11-focus, so they
#   never run side by side (a test that only draws its own windows runs on the second display
#   instead: nolvar_add_drawing_test). A test that needs a screen of one size runs on an X server
#   of its own of that SCREEN, with a window manager, beside every other test (and again at
#   another size: nolvar_add_screen_test). A test that floods the accessibility bus with calls (a
#   walk of every view) runs on a session bus of its own, OWN_SESSION_BUS, with an accessibility
#   bus of its own: another test's reader would wait seconds behind it for a focus event. Every
#   test links the manual clock of tests/support.
#
#   Under tests/, the tests of one folder are built into one program (see nolvar_group_test):
#   compiled together they share the template code each would otherwise generate again. A test
#   that its folder's CMakeLists.txt goes on to change as a target (compile definitions,
#   dependencies, another test running its program) keeps a program of its own, as does one
#   declared OWN_PROGRAM (its libraries already hold classes its neighbours compile themselves).
#   The folder's sources are compiled in batches, so a test's file-local names (its anonymous
#   namespace, aliases, Q_DECLARE_METATYPE) must not clash with its neighbours': share a helper
#   through a header in the folder, import QML modules through tests/support/qml/, and leave
#   meta-type declarations out (Qt 6 needs none for test data).
#   A path a test takes from the build (a helper program, a script, a QML gallery, fixtures) is
#   defined relative to the build tree, NAME="$<PATH:RELATIVE_PATH,<path>,${CMAKE_BINARY_DIR}>",
#   and read with BuildTree::path(NAME) (tests/support/BuildTree.h): a whole path would differ in
#   each clone and keep the compiler cache from serving the file.
function(nolvar_add_test name)
    cmake_parse_arguments(ARG "OWN_PROGRAM;OWN_SESSION_BUS" "TIMEOUT;RESOURCE_LOCK;SCREEN" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    nolvar_refuse_conditional_links(${name} ${ARG_LIBS})
    set(grouped FALSE)
    if(NOLVAR_GROUP_TESTS AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
        nolvar_standalone_tests(standalone)
        nolvar_uses_qtest_main(qtest_main "${ARG_SOURCES}")
        # A test on a screen of its own is started through a script that names its program.
        if(qtest_main AND NOT ARG_OWN_PROGRAM AND NOT ARG_SCREEN AND NOT ARG_OWN_SESSION_BUS
           AND NOT name IN_LIST standalone)
            set(grouped TRUE)
        endif()
    endif()
    if(grouped)
        nolvar_group_test(${name} "${ARG_SOURCES}" "${ARG_LIBS}" command)
    else()
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE Qt6::Test nolvar_testsupport_clock ${ARG_LIBS})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
        nolvar_compile_test_program(${name})
        # Its source and moc output become one unit, compiled with the precompiled header.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL nolvar_use_unity_build [[${name}]])")
        set(command ${name})
    endif()
    if(ARG_SCREEN)
        set(command ${PROJECT_SOURCE_DIR}/tests/support/own-display.sh ${ARG_SCREEN} $<TARGET_FILE:${command}>)
    elseif(ARG_OWN_SESSION_BUS)
        set(command dbus-run-session -- $<TARGET_FILE:${command}>)
    endif()
    add_test(NAME ${name} COMMAND ${command})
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
    nolvar_schedule_test_costs()
endfunction()

# nolvar_add_drawing_test(<name> <program>)
#   Runs a view test's program again through X11 with OpenGL, on the run's second display: its
#   windows there take no focus from the tests on the first, so it runs beside them. Only for
#   tests that draw their own windows and read them back from the scene, typing at most into
#   their own active window (no pointer, no reading of the screen); such tests take turns with
#   each other (x11-drawing), since each activates its window.
function(nolvar_add_drawing_test name program)
    add_test(NAME ${name} COMMAND sh -c "DISPLAY=\"\${NOLVAR_DRAWING_DISPLAY:-\$DISPLAY}\" exec \"\$0\"" $<TARGET_FILE:${program}>)
    set_tests_properties(${name} PROPERTIES LABELS x11 TIMEOUT 300 RESOURCE_LOCK x11-drawing
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_QUICK_BACKEND=;LIBGL_ALWAYS_SOFTWARE=1;LSAN_OPTIONS=detect_leaks=0")
endfunction()

# nolvar_add_screen_test(<name> <test> <width>x<height>)
#   Runs the program of a test declared with SCREEN again on a screen of another size, with the
#   same labels and environment.
function(nolvar_add_screen_test name test size)
    get_test_property(${test} LABELS labels)
    get_test_property(${test} ENVIRONMENT environment)
    get_test_property(${test} TIMEOUT timeout)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/own-display.sh ${size} $<TARGET_FILE:${test}>)
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" ENVIRONMENT "${environment}" TIMEOUT ${timeout})
endfunction()

# The tests that take longest, in seconds on a two-core machine running two tests at a time (the
# sanitized tree). CTest starts the costliest test first; without these figures a fresh clone, which
# has no times of its own yet, would run the tests in the order they were declared, and a long one
# declared late would run alone at the end while the other core waits. CTest keeps to a figure
# given here even once it has measured the test itself, so a test that becomes much faster or
# slower moves in the table. A test not listed counts as quick and starts after these.
set(NOLVAR_TEST_COSTS
    tst_wake_word_detector_pulse 78
    bench_idle_after_onboarding 70
    tst_pseudo_locale_fit_x11 62
    tst_x11_screen_reader_actions 70
    tst_app_lifecycle 59
    tst_app_instances 65
    tst_wedged_keyring_end_to_end 25
    tst_companion_fit_x11 52
    tst_quit_during_dictation 100
    tst_relaunch_during_quit_end_to_end 16
    tst_onboarding_views_x11 44
    tst_keyboard_onboarding_end_to_end 90
    tst_library_views_x11 43
    tst_library_keyboard_end_to_end 30
    tst_library_keyboard_end_to_end_1600x900 30
    tst_x11_island_idle 39
    tst_x11_island_idle_software 38
    tst_pseudo_locale_fit 38
    tst_install 37
    tst_companion_fit 32
    tst_speech_models_pulse 30
    tst_island_pill_chips 28
    tst_island_captions 28
    tst_no_english_left 27
    tst_settings_file_end_to_end 40
    tst_onboarding_views 26
    tst_keys_released_end_to_end 40
    tst_same_compilations 24
    tst_learn_wake_spoken 24
    tst_library_views 24
    tst_native_crash 22
    tst_stalled_or_killed_paste_end_to_end 22
    tst_late_paste_end_to_end 22
    tst_companion_accessibility 30
    tst_island_pill_contents 18
    tst_dbus_app_instance_bus 17
    tst_ambient_listener_pulse 16
    tst_wake_word_pocketsphinx 15
    bench_dictation_road 15
    tst_x11_island_answer 14
    tst_looping_video 14
    bench_idle_signed_in 13
    tst_privacy_sweep 11
    bench_continuous_dictation_cpu 11
    tst_continuous_dictation_pulse 11
    tst_pulse_audio_hardware 11
    bench_wake_word_lane 10
    tst_island_after_paste_end_to_end 10
    tst_companion_views_x11 10
    tst_language_switch_x11 10
    tst_onboarding_sign_in 9
    tst_wake_word_coordinator_pulse 9
    bench_idle_always_on 8
    bench_idle_wake_word 8
    tst_ambient_device_capture 8
    tst_wake_word_coordinator_speech 8
    tst_x11_island_panel 8
    bench_cold_start 7
    tst_dictation_end_to_end 7
    tst_voice_lab_end_to_end 7
    tst_window_left_end_to_end 7)

# nolvar_schedule_test_costs(): gives the tests of the current folder their figures from the table
# once the folder's CMakeLists.txt has been read, so the tests it declares with add_test of its own
# (a second run of a program under X11…) get theirs too.
function(nolvar_schedule_test_costs)
    get_property(scheduled DIRECTORY PROPERTY NOLVAR_TEST_COSTS_SCHEDULED SET)
    if(NOT scheduled)
        set_property(DIRECTORY PROPERTY NOLVAR_TEST_COSTS_SCHEDULED TRUE)
        cmake_language(DEFER CALL nolvar_apply_test_costs)
    endif()
endfunction()

function(nolvar_apply_test_costs)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        list(FIND NOLVAR_TEST_COSTS ${test} at)
        if(at GREATER -1)
            math(EXPR at "${at} + 1")
            list(GET NOLVAR_TEST_COSTS ${at} seconds)
            set_tests_properties(${test} PROPERTIES COST ${seconds})
            set_property(GLOBAL APPEND PROPERTY NOLVAR_COSTED_TESTS ${test})
        endif()
    endforeach()
endfunction()

# A test renamed or moved out of every folder that schedules the figures would lose its place in
# the order without a word: the table may name only tests that got their figure.
function(nolvar_check_test_costs)
    if(NOT BUILD_TESTING)
        return()
    endif()
    get_property(costed GLOBAL PROPERTY NOLVAR_COSTED_TESTS)
    set(unknown)
    foreach(entry IN LISTS NOLVAR_TEST_COSTS)
        if(NOT entry MATCHES "^[0-9]+$" AND NOT entry IN_LIST costed)
            list(APPEND unknown ${entry})
        endif()
    endforeach()
    if(unknown)
        message(FATAL_ERROR "NOLVAR_TEST_COSTS (cmake/NolvarTargets.cmake) names tests no folder declares: ${unknown}")
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL nolvar_check_test_costs)

# nolvar_standalone_tests(<out>): the folder's tests that its CMakeLists.txt changes as targets
# after declaring them, read from the file's text.
function(nolvar_standalone_tests out)
    file(READ ${CMAKE_CURRENT_LIST_FILE} text)
    string(REGEX MATCHALL
        "(target_[a-z_]+|add_dependencies|set_target_properties)\\([ \n]*tst_[A-Za-z0-9_]+|COMMAND[ \n]+tst_[A-Za-z0-9_]+|TARGET_FILE:tst_[A-Za-z0-9_]+"
        uses "${text}")
    set(tests)
    foreach(use IN LISTS uses)
        string(REGEX MATCH "tst_[A-Za-z0-9_]+" test "${use}")
        list(APPEND tests ${test})
    endforeach()
    set(${out} ${tests} PARENT_SCOPE)
endfunction()

# nolvar_uses_qtest_main(<out> <sources>): whether the test's entry is QtTest's own main macro,
# which a folder's program can take over; a test with an entry of its own keeps its program.
function(nolvar_uses_qtest_main out sources)
    set(found FALSE)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.cpp$")
            get_filename_component(path ${source} ABSOLUTE)
            file(READ ${path} text)
            if(text MATCHES "QTEST_(GUILESS_|APPLESS_)?MAIN\\(")
                set(found TRUE)
            endif()
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# nolvar_group_test(<name> <sources> <libs> <command-variable>): adds the test to its folder's
# program, tests_<Folder_Sub>, built once the folder's CMakeLists.txt has been read. The program
# runs the test its first argument names (the test's first source's file name); <name> itself
# becomes a target that builds the program, so `--target <name>` still works.
function(nolvar_group_test name sources libs command_variable)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" group ${folder})
    # The test's own source names it; failing that, its first C++ source.
    set(key)
    foreach(source IN LISTS sources)
        get_filename_component(base ${source} NAME_WE)
        if(source MATCHES "\\.cpp$" AND (base STREQUAL name OR NOT key))
            set(key ${base})
        endif()
    endforeach()
    get_property(scheduled DIRECTORY PROPERTY NOLVAR_TEST_GROUP SET)
    if(NOT scheduled)
        set_property(DIRECTORY PROPERTY NOLVAR_TEST_GROUP ${group})
        cmake_language(DEFER CALL nolvar_build_test_group)
    endif()
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE)
        set_property(DIRECTORY APPEND PROPERTY NOLVAR_TEST_GROUP_SOURCES ${path})
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY NOLVAR_TEST_GROUP_LIBS ${libs})
    add_custom_target(${name} DEPENDS ${group})
    set(${command_variable} ${group} ${key} PARENT_SCOPE)
endfunction()

function(nolvar_build_test_group)
    get_property(group DIRECTORY PROPERTY NOLVAR_TEST_GROUP)
    get_property(sources DIRECTORY PROPERTY NOLVAR_TEST_GROUP_SOURCES)
    get_property(libs DIRECTORY PROPERTY NOLVAR_TEST_GROUP_LIBS)
    list(REMOVE_DUPLICATES sources)
    list(REMOVE_DUPLICATES libs)
    add_executable(${group} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/GroupedTestMain.cpp)
    target_link_libraries(${group} PRIVATE Qt6::Test nolvar_testsupport_clock ${libs})
    # The stand-in QTest header comes before Qt's own.
    target_include_directories(${group} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/grouped)
    target_include_directories(${group} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    nolvar_compile_test_program(${group})
    nolvar_use_unity_build(${group})
endfunction()
