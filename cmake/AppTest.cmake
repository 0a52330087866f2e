include(GoogleTest)

# The X server the tests of the display lane share, started before the first of them and
# stopped after the last (tests/support/display).
set(TARVELO_TEST_DISPLAY_DIR ${CMAKE_BINARY_DIR}/test-display)

# add_app_test(NAME <target> SOURCES <files...> LIBS <libs...> [LABEL <label>] [DISPLAY])
# One GoogleTest executable, discovered by ctest, run against the private test server that
# scripts/test starts: on the offscreen platform, or with DISPLAY on a real X server with a
# window manager, in the program's main window, for the tests that press as a clerk does
# (label "<label>-display"). Run by hand off an X server, a DISPLAY executable fails at once.
function(add_app_test)
    cmake_parse_arguments(T "DISPLAY" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
    if(T_DISPLAY)
        add_executable(${T_NAME} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/lane_main.cpp)
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} lane_support GTest::gtest)
    else()
        add_executable(${T_NAME} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} test_support GTest::gtest)
    endif()
    if(NOT T_LABEL)
        set(T_LABEL ${T_NAME})
    endif()
    if(T_DISPLAY)
        gtest_discover_tests(${T_NAME}
            DISCOVERY_TIMEOUT 60
            PROPERTIES
                # One label that both "-L <area>" and "-L display" find (a list would not
                # survive discovery), and the display the lane's set-up writes.
                LABELS ${T_LABEL}-display
                TIMEOUT 300
                ENVIRONMENT "TARVELO_TEST_DISPLAY_FILE=${TARVELO_TEST_DISPLAY_DIR}/display"
                FIXTURES_REQUIRED display
                RESOURCE_LOCK database)
    else()
        gtest_discover_tests(${T_NAME}
            DISCOVERY_TIMEOUT 60
            PROPERTIES
                LABELS ${T_LABEL}
                TIMEOUT 300
                ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                RESOURCE_LOCK database)
    endif()
endfunction()
