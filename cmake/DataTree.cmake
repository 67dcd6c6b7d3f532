# The build tree's share/quillor folders (for the program, the tests and the
# benchmarks): links to the entries of the source data folder, except the
# translation sources, and a link to the compiled translations. Nothing the build
# makes is written into the source tree.
set(QUILLOR_QM_DIR ${CMAKE_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${QUILLOR_QM_DIR})
file(GLOB data_entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/data CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/data/*)
list(REMOVE_ITEM data_entries translations)
foreach(dir share tests/share bench/share)
    set(share ${CMAKE_BINARY_DIR}/${dir}/quillor)
    # Older build trees linked the whole source folder here; never write through it.
    if(IS_SYMLINK ${share})
        file(REMOVE ${share})
    endif()
    file(MAKE_DIRECTORY ${share})
    foreach(entry ${data_entries})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data/${entry} ${share}/${entry} SYMBOLIC)
    endforeach()
    file(CREATE_LINK ${QUILLOR_QM_DIR} ${share}/translations SYMBOLIC)
endforeach()
