# SPDX-License-Identifier: MIT
# The Exec key of a desktop entry for the program at PATH, as the desktop entry
# specification asks: an argument holding a blank or another reserved character in double
# quotes, with ", `, $ and \ escaped inside them; a % doubled; and then, as for every string
# value of the file, each backslash doubled. Included by the install code, when the final
# prefix is known.
function(vemro_desktop_exec path out)
    string(REPLACE "%" "%%" exec "${path}")
    if(exec MATCHES "[^A-Za-z0-9/._+%-]")
        string(REPLACE "\\" "\\\\" exec "${exec}")
        string(REPLACE "\"" "\\\"" exec "${exec}")
        string(REPLACE "`" "\\`" exec "${exec}")
        string(REPLACE "$" "\\$" exec "${exec}")
        string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
    endif()
    set(${out} "${exec}" PARENT_SCOPE)
endfunction()
