# SPDX-License-Identifier: MIT
# vemro-data as a user runs it: dump of the bundled file builds back to the same bytes,
# check passes on it, and unusable input ends with exit status 2 and nothing written.
set(work ${WORK_DIR}/data_tool_cli)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

function(run expected_status)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "${ARGN}: exit ${status}, expected ${expected_status}\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

run(0 ${TOOL} dump ${DATA_FILE})
file(WRITE ${work}/dump.csv "${out}")
run(0 ${TOOL} build ${work}/dump.csv -o ${work}/Vemro.dat)
file(SHA256 ${DATA_FILE} original)
file(SHA256 ${work}/Vemro.dat rebuilt)
if(NOT original STREQUAL rebuilt)
    message(FATAL_ERROR "dump → build does not give the same bytes")
endif()
run(0 ${TOOL} check ${DATA_FILE})

file(WRITE ${work}/short.csv "1,1,2\n")
run(2 ${TOOL} build ${work}/short.csv -o ${work}/out.dat)
if(EXISTS ${work}/out.dat OR EXISTS ${work}/out.dat.tmp)
    message(FATAL_ERROR "a failed build left a file behind")
endif()
if(NOT err MATCHES "short.csv:1: 3 Felder statt 12")
    message(FATAL_ERROR "unexpected message: ${err}")
endif()
run(2 ${TOOL} check ${work}/missing.dat)
if(NOT err MATCHES "missing.dat: Datei nicht gefunden")
    message(FATAL_ERROR "unexpected message: ${err}")
endif()

# --help and --version answer on standard output and succeed; a wrong call shows the usage
# as an error.
foreach(help --help -h help "build --help" "import --help")
    separate_arguments(words UNIX_COMMAND "${help}")
    run(0 ${TOOL} ${words})
    if(NOT out MATCHES "^Aufruf:\n  vemro-data --help" OR NOT err STREQUAL "")
        message(FATAL_ERROR "vemro-data ${help}: \"${out}\" \"${err}\"")
    endif()
endforeach()
run(0 ${TOOL} --version)
if(NOT out STREQUAL "vemro-data ${VERSION}\n")
    message(FATAL_ERROR "vemro-data --version: \"${out}\"")
endif()
run(2 ${TOOL} frobnicate)
if(NOT err MATCHES "^vemro-data: unbekannter Befehl \"frobnicate\"\nAufruf:" OR NOT out STREQUAL "")
    message(FATAL_ERROR "a wrong call: \"${out}\" \"${err}\"")
endif()
# A call or a value not understood names the word (a call then shows the usage).
foreach(call "check a.dat b.dat|check: überzähliges Argument \"b.dat\""
             "explain ${DATA_FILE} 16 3 Halbsatz 1|unbekannter Satz \"Halbsatz\" \\(0 bis 4 oder Mindestsatz, "
             "explain ${DATA_FILE} 16 6 0 1|unbekannte Honorarzone \"6\" \\(1 bis 5 oder I bis V\\)"
             "import --table 2 --teil x.txt -o x.csv|import: unbekannte Option \"--teil\""
             "plot ${DATA_FILE} x.svg|plot: zu wenige Argumente")
    string(REPLACE "|" ";" parts "${call}")
    list(GET parts 0 words)
    list(GET parts 1 message)
    separate_arguments(words UNIX_COMMAND "${words}")
    run(2 ${TOOL} ${words})
    if(NOT err MATCHES "^vemro-data: ${message}")
        message(FATAL_ERROR "vemro-data ${words}: \"${err}\"")
    endif()
endforeach()

# import's findings are diagnostics: on standard error; with -o - standard output stays
# empty when the import fails.
file(WRITE ${work}/page.txt "250.000 540 621 621 734 734 896 896 1.010 1.010 9\n")
run(1 ${TOOL} import --table 2 --partial ${work}/page.txt -o -)
if(NOT out STREQUAL "" OR NOT err MATCHES "page.txt:1: Zeile .*nichts geschrieben")
    message(FATAL_ERROR "import's findings: \"${out}\" \"${err}\"")
endif()

# explain reads the separators from the user's locale, as the window does.
set(ENV{LC_ALL} de_DE.UTF-8)
run(0 ${TOOL} explain ${DATA_FILE} 16 III Mindestsatz 325000)
if(NOT out MATCHES "Honorar: [0-9.]+,[0-9][0-9] €")
    message(FATAL_ERROR "explain without a fee:\n${out}")
endif()
# A fee from the bundled samples says what they are; from other tables it does not.
if(NOT out MATCHES "^Beispielwerte – keine amtlichen Honorartafeln\n\nLeistung:")
    message(FATAL_ERROR "explain on the samples does not say they are samples:\n${out}")
endif()
file(READ ${work}/dump.csv samples)
string(REPLACE "\n4,25000,1950," "\n4,25000,1951," changed "${samples}")
if(changed STREQUAL samples)
    message(FATAL_ERROR "the samples' first row of table 4 is not as this test expects")
endif()
file(WRITE ${work}/changed.csv "${changed}")
run(0 ${TOOL} build ${work}/changed.csv -o ${work}/changed.dat)
run(0 ${TOOL} explain ${work}/changed.dat 16 III Mindestsatz 325000)
if(out MATCHES "Beispielwerte")
    message(FATAL_ERROR "explain calls other tables samples:\n${out}")
endif()
run(1 ${TOOL} explain ${DATA_FILE} 16 3 0 325000.5)
if(NOT out MATCHES "Ungültige Eingabe")
    message(FATAL_ERROR "explain accepted a point in a German locale:\n${out}")
endif()
set(ENV{LC_ALL} C)
run(0 ${TOOL} explain ${DATA_FILE} 65 2 4 325000.5)
# One word for the highest rate step, as the window writes it; the schedule's word is taken too.
run(0 ${TOOL} explain ${DATA_FILE} 65 2 Höchstsatz 325000.5)
if(NOT out MATCHES "Vollsatz bei" OR out MATCHES "Höchstsatz")
    message(FATAL_ERROR "explain's words:\n${out}")
endif()
run(2 ${TOOL} explain ${DATA_FILE} 17 2 4 325000)

# plot writes an SVG picture with a panel per section and two curves per zone.
run(0 ${TOOL} plot ${DATA_FILE} -o ${work}/tafeln.svg)
execute_process(COMMAND /usr/bin/python3 -c "
import sys, xml.dom.minidom
d = xml.dom.minidom.parse(sys.argv[1])
groups = d.getElementsByTagName('g')
paths = d.getElementsByTagName('path')
titles = [t.firstChild.data for t in d.getElementsByTagName('text') if t.getAttribute('font-weight') == 'bold']
assert len(groups) == 4, len(groups)
assert len(paths) == 2 * (5 + 5 + 5 + 3), len(paths)
assert any(t.startswith('§ 16 - Gebäude') for t in titles), titles
" ${work}/tafeln.svg RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the plot is not the picture expected")
endif()

# import: a copied table becomes the CSV that build reads; findings write nothing.
file(WRITE ${work}/copied.txt "Honorartafel\nEuro von bis\n10.000 100 120 120 150 150 190\nSeite 3\n")
run(0 ${TOOL} import --table 3 --partial ${work}/copied.txt -o ${work}/copied.csv)
file(READ ${work}/copied.csv csv)
if(NOT csv MATCHES "\n3,10000,100,120,120,150,150,190,,,,\n")
    message(FATAL_ERROR "import wrote:\n${csv}")
endif()
file(WRITE ${work}/typo.txt "10.000 100 120 12 150 150 190\n")
run(1 ${TOOL} import --table 3 --partial ${work}/typo.txt -o ${work}/typo.csv)
if(EXISTS ${work}/typo.csv OR NOT err MATCHES "typo.txt:1: Zeile")
    message(FATAL_ERROR "import of a typo: ${err}")
endif()
run(1 ${TOOL} import --table 3 ${work}/copied.txt -o ${work}/whole.csv)
if(NOT err MATCHES "hat 22 Zeilen, gefunden 1")
    message(FATAL_ERROR "import without --partial: ${err}")
endif()
