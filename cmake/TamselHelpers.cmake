# Shared helpers for the project's targets and tests.

# The environment every test runs in: offscreen, our import and plug-in paths,
# and private XDG folders so that no setting of the machine leaks in.
function(tamsel_test_environment test_name)
    set(home ${CMAKE_BINARY_DIR}/test-home/${test_name})
    file(MAKE_DIRECTORY ${home}/config ${home}/data ${home}/cache ${home}/runtime)
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QML_IMPORT_PATH=${CMAKE_BINARY_DIR}/qml;QT_PLUGIN_PATH=${TAMSEL_PLUGIN_OUTPUT_DIRECTORY};XDG_CONFIG_HOME=${home}/config;XDG_CONFIG_DIRS=${home}/config-dirs;XDG_DATA_HOME=${home}/data;XDG_DATA_DIRS=${home}/data-dirs;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;HOME=${home};QT_QUICK_CONTROLS_STYLE=org.orvik.tamsel;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1;${ARGN}")
endfunction()

# A QtTest executable: tamsel_add_test(NAME SOURCES ... LIBRARIES ... [ENVIRONMENT ...])
function(tamsel_add_test name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    qt_add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    tamsel_test_environment(${name} ${arg_ENVIRONMENT})
endfunction()

# A Qt Quick Test suite: every tst_*.qml file in DIRECTORY, run by the shared runner.
# ANIMATIONS_OFF adds the same suite a second time as NAME_animations_off, with the
# desktop's animations switched off (AnimationDurationFactor=0 in the global
# configuration), so that every state is also checked to be reached at once.
function(tamsel_add_qml_test name)
    cmake_parse_arguments(arg "ANIMATIONS_OFF;ALLOW_WARNINGS" "DIRECTORY" "ENVIRONMENT;DEPENDS" ${ARGN})
    # A suite fails on any warning: inside test functions through each TestCase's
    # failOnWarning() in init(), outside them through the runner (quicktestmain.cpp),
    # and a warning that Qt Test logged without failing ("QWARN") through ctest.
    # ALLOW_WARNINGS lets a suite that must print some go without the last two.
    if(arg_ALLOW_WARNINGS)
        list(APPEND arg_ENVIRONMENT TAMSEL_ALLOW_STRAY_WARNINGS=1)
    endif()
    set(runs ${name})
    add_test(NAME ${name} COMMAND tamsel-quicktest -input ${arg_DIRECTORY})
    tamsel_test_environment(${name} ${arg_ENVIRONMENT})
    if(arg_ANIMATIONS_OFF)
        set(off ${name}_animations_off)
        list(APPEND runs ${off})
        add_test(NAME ${off} COMMAND tamsel-quicktest -input ${arg_DIRECTORY})
        tamsel_test_environment(${off} TAMSEL_ANIMATIONS_OFF=1 ${arg_ENVIRONMENT})
        file(WRITE ${CMAKE_BINARY_DIR}/test-home/${off}/config/orvikglobals
             "[Orvik]\nAnimationDurationFactor=0\n")
    endif()
    if(NOT arg_ALLOW_WARNINGS)
        set_tests_properties(${runs} PROPERTIES FAIL_REGULAR_EXPRESSION "QWARN  :")
    endif()
endfunction()

# A shared library of the framework layer: public headers under include/, symbols
# hidden unless exported (NAME_LIBRARY while building it), installed beside the others.
# tamsel_add_framework_library(NAME [INCLUDE_SUBDIR dir] SOURCES ...)
function(tamsel_add_framework_library name)
    cmake_parse_arguments(arg "" "INCLUDE_SUBDIR" "SOURCES" ${ARGN})
    qt_add_library(${name} SHARED ${arg_SOURCES})
    string(TOUPPER "${name}_LIBRARY" export_define)
    target_compile_definitions(${name} PRIVATE ${export_define})
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${arg_INCLUDE_SUBDIR}>)
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
