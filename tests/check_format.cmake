# SPDX-License-Identifier: MIT
# Fails when a C++ source of the project differs from its clang-format form.
find_program(CLANG_FORMAT clang-format REQUIRED)
file(GLOB_RECURSE sources
     ${SOURCE_DIR}/fees/*.cpp ${SOURCE_DIR}/fees/*.h ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h
     ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/locale/*.cpp ${SOURCE_DIR}/locale/*.h
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/fuzz/*.cpp ${SOURCE_DIR}/bench/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format finds unformatted sources (run clang-format -i on them)")
endif()
