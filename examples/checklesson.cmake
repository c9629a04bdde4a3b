# Makes a sample lesson anew and fails when it differs from the one kept in the tree.
execute_process(COMMAND ${MAKELESSON} ${SOURCE} ${OUTPUT} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "makelesson failed on ${SOURCE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${EXPECTED} is out of date: build the target sample_lessons")
endif()
