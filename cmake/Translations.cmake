# The program's translations: every data/translations/quillor_<language>.ts is
# compiled into QUILLOR_QM_DIR (the build tree's share/quillor/translations) before
# the foundation library, and installed with the data. Adding a language is adding
# its .ts file. The target update_translations refreshes every .ts file from the
# sources.
file(GLOB QUILLOR_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/translations/*.ts)
set_source_files_properties(${QUILLOR_TS_FILES} PROPERTIES OUTPUT_LOCATION ${QUILLOR_QM_DIR})
qt_add_lrelease(quillor_foundation TS_FILES ${QUILLOR_TS_FILES}
    QM_FILES_OUTPUT_VARIABLE QUILLOR_QM_FILES OPTIONS -silent)

set(QUILLOR_TRANSLATED_FOLDERS app chat contacts foundation mainwindow options richtext telegram)
set(translated_sources)
foreach(dir ${QUILLOR_TRANSLATED_FOLDERS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND translated_sources ${dir_sources})
endforeach()
qt_add_lupdate(quillor_ui TS_FILES ${QUILLOR_TS_FILES} SOURCES ${translated_sources}
    INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR} OPTIONS -locations none -no-obsolete -silent)
