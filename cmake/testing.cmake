# SPDX-License-Identifier: MIT
# What the test folders share, included before any of them.

# GoogleTest; the Windows build is cross-compiled and builds it from Debian's source.
if(WIN32)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# One test, as every test folder registers its tests (GoogleTest suites through vemro_gtest):
#   vemro_test(NAME COMMAND program-or-script arguments… [TIMEOUT seconds] [LABELS label…]
#              [ENVIRONMENT VAR=value…] [LOCK resource] [WORK | WORK_CREATE subfolder]
#              [WORKING_DIRECTORY folder] [COMMAND_EXPAND_LISTS])
# Without TIMEOUT the test preset's holds. WORK gives the test a working folder of its own
# (VEMRO_TEST_WORK), removed after it; WORK_CREATE also makes it, with that subfolder, for a
# program that cannot. Labels: "once" for what does not depend on how the program is built
# (the release preset alone runs it), "e2e" for the built programs under a real X server.
# Under Wine every test runs in the one Wine prefix and ends its Wine server: each takes the
# prefix's lock and a working folder of its own, wherever it is registered.
function(vemro_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WORK;COMMAND_EXPAND_LISTS" "TIMEOUT;LOCK;WORK_CREATE;WORKING_DIRECTORY"
                          "COMMAND;LABELS;ENVIRONMENT")
    set(options)
    if(arg_WORKING_DIRECTORY)
        list(APPEND options WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
    endif()
    if(arg_COMMAND_EXPAND_LISTS)
        list(APPEND options COMMAND_EXPAND_LISTS)
    endif()
    add_test(NAME ${name} COMMAND ${arg_COMMAND} ${options})
    foreach(property TIMEOUT LABELS ENVIRONMENT)
        if(arg_${property})
            set_tests_properties(${name} PROPERTIES ${property} "${arg_${property}}")
        endif()
    endforeach()
    if(WIN32)
        set(arg_LOCK wine_prefix)
    endif()
    if(arg_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${arg_LOCK})
    endif()
    if(arg_WORK_CREATE)
        vemro_work_folder(${name} CREATE ${arg_WORK_CREATE})
    elseif(arg_WORK OR WIN32)
        vemro_work_folder(${name})
    endif()
endfunction()

# A GoogleTest suite: each test a CTest test of its own where the tests can be listed
# natively; the cross-built Windows suites, which run under Wine, as one test each.
function(vemro_gtest target)
    if(WIN32)
        vemro_test(${target} COMMAND ${target} TIMEOUT 300)
    else()
        # A parameter's bytes would be part of the name (they differ from build to build):
        # the cases' names alone name them.
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 60) # a hang fails soon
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
