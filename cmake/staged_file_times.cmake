# SPDX-License-Identifier: MIT
# Run by CPack between staging and packaging: every staged file and folder takes the time of
# SOURCE_DATE_EPOCH, so that an installer that stores each file's time stores the same one.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
if(staged)
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${staged} COMMAND_ERROR_IS_FATAL ANY)
endif()
