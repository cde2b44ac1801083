# SPDX-License-Identifier: MIT
# Builds that come out byte for byte the same from the same commit, wherever and whenever
# they run, as Debian's reproducible-builds effort asks: one time for everything that stores
# a time, and no build folder in any output.
#
# The time is SOURCE_DATE_EPOCH where the environment sets it, else the commit's time, else
# (a tree without its history) the date of the newest entry of the package's changelog.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VEMRO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE VEMRO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_status ERROR_QUIET)
    if(NOT git_status EQUAL 0 OR VEMRO_SOURCE_DATE_EPOCH STREQUAL "")
        file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog trailer REGEX "^ -- " LIMIT_COUNT 1 ENCODING UTF-8)
        string(REGEX REPLACE "^ -- [^>]*>  " "" changelog_date "${trailer}")
        execute_process(COMMAND date -d "${changelog_date}" +%s OUTPUT_VARIABLE VEMRO_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()

# Paths of the source and build folders never reach the objects (file names in messages of
# the libraries' headers, debug information).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
# The Windows linker stamps the build's time into the PE header unless told not to.
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# CPack: the archives' member times (the .deb, the .zip) from SOURCE_DATE_EPOCH, and the
# staged files' times, which the installer stores with each file, set to it too.
set(vemro_cpack_config ${PROJECT_BINARY_DIR}/CPackReproducible.cmake)
file(WRITE ${vemro_cpack_config}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n    set(ENV{SOURCE_DATE_EPOCH} ${VEMRO_SOURCE_DATE_EPOCH})\nendif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${vemro_cpack_config})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/staged_file_times.cmake)
