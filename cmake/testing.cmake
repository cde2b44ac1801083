# SPDX-License-Identifier: MIT
# What the test folders share, included before any of them.

# GoogleTest; the Windows build is cross-compiled and builds it from Debian's source.
if(WIN32)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# A GoogleTest suite: each test a CTest test of its own where the tests can be listed
# natively; the cross-built Windows suites, which run under Wine, as one test each.
function(vemro_gtest target)
    if(WIN32)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES TIMEOUT 300)
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 60) # a hang fails soon
    endif()
endfunction()

# The working folder of `test` in the build tree, into `variable`.
function(vemro_work_folder_of test variable)
    set(${variable} ${PROJECT_BINARY_DIR}/tests/work/${test} PARENT_SCOPE)
endfunction()

# A script test's working folder (VEMRO_TEST_WORK), removed by a clean-up test that CTest
# runs after it, also when it failed or was killed by its time-out. With CREATE, a test
# before it makes the folder and its subfolder CREATE, for a program that cannot.
function(vemro_work_folder test)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" CREATE "")
    vemro_work_folder_of(${test} folder)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT VEMRO_TEST_WORK=${folder})
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${test}_work)
    if(DEFINED arg_CREATE)
        add_test(NAME ${test}_prepare COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${arg_CREATE})
        set_tests_properties(${test}_prepare PROPERTIES FIXTURES_SETUP ${test}_work)
    endif()
    add_test(NAME ${test}_clean_up COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder})
    set_tests_properties(${test}_clean_up PROPERTIES FIXTURES_CLEANUP ${test}_work)
endfunction()

# Under Wine every test runs in the one Wine prefix and ends its Wine server: one at a time,
# each in a working folder of its own. Each folder with tests that run under Wine calls
# this after its last test.
function(vemro_wine_tests)
    if(WIN32)
        get_property(tests DIRECTORY PROPERTY TESTS)
        foreach(test IN LISTS tests)
            set_property(TEST ${test} PROPERTY RESOURCE_LOCK wine_prefix)
            vemro_work_folder(${test})
        endforeach()
    endif()
endfunction()
