# Runs PROGRAM with ARGS (a ;-list) in ENVIRONMENT (VAR=value entries; VAR= removes VAR) and checks
# its exit code and that STREAM (stdout or stderr) matches EXPECTED.
set(unset)
set(assign)
foreach(entry IN LISTS ENVIRONMENT)
    if(entry MATCHES "^([A-Z_]+)=$")
        list(APPEND unset --unset=${CMAKE_MATCH_1})
    else()
        list(APPEND assign ${entry})
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${unset} ${assign} ${PROGRAM} ${ARGS}
    RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 20)
if(NOT code STREQUAL CODE)
    message(FATAL_ERROR "exit code ${code}, expected ${CODE}\nstdout: ${stdout}\nstderr: ${stderr}")
endif()
if(NOT "${${STREAM}}" MATCHES "${EXPECTED}")
    message(FATAL_ERROR "${STREAM} does not match '${EXPECTED}'\nstdout: ${stdout}\nstderr: ${stderr}")
endif()
