# TDLib's JSON client library, taken prebuilt from its npm package into the build tree.
set(QUILLOR_TDLIB_NPM_PACKAGE "@prebuilt-tdlib/linux-x64-glibc" CACHE STRING "npm package with libtdjson.so")
set(QUILLOR_TDLIB_NPM_VERSION "0.1008067.0" CACHE STRING "Pinned version of that package (TDLib 1.8.67)")
set(QUILLOR_TDLIB_SONAME "libtdjson.so.1.8.67")
set(TDLIB_DIR ${CMAKE_BINARY_DIR}/tdlib)
set(TDJSON_LIBRARY ${TDLIB_DIR}/package/libtdjson.so)

if(NOT EXISTS ${TDJSON_LIBRARY})
    find_program(NPM_EXECUTABLE npm REQUIRED)
    file(MAKE_DIRECTORY ${TDLIB_DIR})
    message(STATUS "Fetching ${QUILLOR_TDLIB_NPM_PACKAGE}@${QUILLOR_TDLIB_NPM_VERSION} with npm pack")
    execute_process(
        COMMAND ${NPM_EXECUTABLE} pack --silent ${QUILLOR_TDLIB_NPM_PACKAGE}@${QUILLOR_TDLIB_NPM_VERSION}
        WORKING_DIRECTORY ${TDLIB_DIR}
        RESULT_VARIABLE npm_result
        OUTPUT_VARIABLE npm_tarball
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT npm_result EQUAL 0)
        message(FATAL_ERROR "npm pack of ${QUILLOR_TDLIB_NPM_PACKAGE} failed (${npm_result})")
    endif()
    string(REGEX REPLACE ".*\n" "" npm_tarball "${npm_tarball}")
    file(ARCHIVE_EXTRACT INPUT ${TDLIB_DIR}/${npm_tarball} DESTINATION ${TDLIB_DIR})
    if(NOT EXISTS ${TDJSON_LIBRARY})
        message(FATAL_ERROR "The npm package holds no libtdjson.so")
    endif()
endif()
# The library names itself by its full version; the loader looks for that name.
file(CREATE_LINK libtdjson.so ${TDLIB_DIR}/package/${QUILLOR_TDLIB_SONAME} SYMBOLIC)

add_library(tdjson SHARED IMPORTED GLOBAL)
set_target_properties(tdjson PROPERTIES
    IMPORTED_LOCATION ${TDJSON_LIBRARY}
    IMPORTED_SONAME ${QUILLOR_TDLIB_SONAME})
