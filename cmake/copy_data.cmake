# Copies every file of SRC into DST that DST does not hold yet.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f ${files})
    # A name holding ";" reaches the list as two pieces that name no file: the folders below that
    # hold such names are copied whole.
    if(NOT EXISTS ${SRC}/${f})
        continue()
    endif()
    if(NOT EXISTS ${DST}/${f})
        get_filename_component(dir ${DST}/${f} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(COPY ${SRC}/${f} DESTINATION ${dir})
    endif()
endforeach()
# The grammar articles are installed data the program never writes; some titles hold ";".
file(COPY ${SRC}/SETTING/Grammar/ DESTINATION ${DST}/SETTING/Grammar)
# Folders that start empty.
file(GLOB_RECURSE dirs LIST_DIRECTORIES true RELATIVE ${SRC} ${SRC}/*)
foreach(d ${dirs})
    if(IS_DIRECTORY ${SRC}/${d})
        file(MAKE_DIRECTORY ${DST}/${d})
    endif()
endforeach()
