# Runs lupdate over the programs' sources into each of TS_FILES. With CHECK_INTO, into copies in
# that folder instead, and fails when a copy comes out different from its .ts file.
#
# Without line numbers (-locations none), so that a .ts file changes only when a text does.
set(source_dirs common editor history lessontool runner sound speech)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    string(REGEX REPLACE "^quizmaker_(.*)\\.ts$" "\\1" language ${name})
    set(into ${ts})
    if(CHECK_INTO)
        file(MAKE_DIRECTORY ${CHECK_INTO})
        set(into ${CHECK_INTO}/${name})
        file(COPY_FILE ${ts} ${into})
    endif()
    set(options -silent -locations none -no-obsolete -source-language en -target-language ${language})
    if(language STREQUAL "en")
        # English needs only the forms of the texts with a count.
        list(APPEND options -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} ${options} ${source_dirs} -extensions cpp,h -ts ${into}
        WORKING_DIRECTORY ${SOURCE_DIR}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    if(CHECK_INTO)
        file(READ ${ts} before)
        file(READ ${into} after)
        if(NOT before STREQUAL after)
            message(FATAL_ERROR "translations/${name} is not up to date with the code: run "
                "`cmake --build BUILD --target update_translations` and commit the change")
        endif()
    endif()
endforeach()
