# SPDX-License-Identifier: MIT
# Fails when a C++ source of the project differs from its clang-format form.
find_program(CLANG_FORMAT clang-format REQUIRED)
set(sources)
foreach(folder fees locale ui app tools tests bench)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format finds unformatted sources (run clang-format -i on them)")
endif()
