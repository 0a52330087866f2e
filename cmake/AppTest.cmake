include(GoogleTest)

# add_app_test(NAME <target> SOURCES <files...> LIBS <libs...> [LABEL <label>])
# One GoogleTest executable, discovered by ctest, run on the offscreen platform
# against the private test server that scripts/test starts.
function(add_app_test)
    cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} test_support GTest::gtest)
    if(NOT T_LABEL)
        set(T_LABEL ${T_NAME})
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            LABELS ${T_LABEL}
            TIMEOUT 300
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            RESOURCE_LOCK database)
endfunction()
