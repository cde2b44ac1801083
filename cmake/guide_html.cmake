# SPDX-License-Identifier: MIT
# The user's guide as a web page, for Windows, which has no program that shows Markdown:
# cmark renders the body from the same docs/Anleitung.md, the template gives it its head.
# Run as a script: cmake -DCMARK=… -DSOURCE=Anleitung.md -DTEMPLATE=….html.in -DOUTPUT=….html -P guide_html.cmake
execute_process(COMMAND ${CMARK} --to html ${SOURCE} OUTPUT_VARIABLE VEMRO_GUIDE_BODY RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmark could not render ${SOURCE}")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
