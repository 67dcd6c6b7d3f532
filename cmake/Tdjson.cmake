# TDLib's JSON client library, taken prebuilt from its npm package into the build tree.
set(QUILLOR_TDLIB_NPM_PACKAGE "@prebuilt-tdlib/linux-x64-glibc" CACHE STRING "npm package with libtdjson.so")
set(QUILLOR_TDLIB_NPM_VERSION "0.1008067.0" CACHE STRING "Pinned version of that package (TDLib 1.8.67)")
set(QUILLOR_TDLIB_SONAME "libtdjson.so.1.8.67")
set(TDLIB_DIR ${CMAKE_BINARY_DIR}/tdlib)
set(TDJSON_LIBRARY ${TDLIB_DIR}/package/libtdjson.so)

# Unpacks package@version with npm pack into dir (as dir/package/) unless the file
# that it must hold, expected, is already there.
function(quillor_npm_fetch package version dir expected)
    if(EXISTS ${expected})
        return()
    endif()
    find_program(NPM_EXECUTABLE npm REQUIRED)
    file(MAKE_DIRECTORY ${dir})
    message(STATUS "Fetching ${package}@${version} with npm pack")
    execute_process(
        COMMAND ${NPM_EXECUTABLE} pack --silent ${package}@${version}
        WORKING_DIRECTORY ${dir}
        RESULT_VARIABLE npm_result
        OUTPUT_VARIABLE npm_tarball
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT npm_result EQUAL 0)
        message(FATAL_ERROR "npm pack of ${package} failed (${npm_result})")
    endif()
    string(REGEX REPLACE ".*\n" "" npm_tarball "${npm_tarball}")
    file(ARCHIVE_EXTRACT INPUT ${dir}/${npm_tarball} DESTINATION ${dir})
    if(NOT EXISTS ${expected})
        message(FATAL_ERROR "The npm package ${package} holds no ${expected}")
    endif()
endfunction()

quillor_npm_fetch(${QUILLOR_TDLIB_NPM_PACKAGE} ${QUILLOR_TDLIB_NPM_VERSION} ${TDLIB_DIR} ${TDJSON_LIBRARY})
# The library names itself by its full version; the program opens it by that name
# (telegram/TdLibrary.cpp), nothing links it.
file(CREATE_LINK libtdjson.so ${TDLIB_DIR}/package/${QUILLOR_TDLIB_SONAME} SYMBOLIC)

# TDLib's schema as generated TypeScript types (of TDLib 1.8.65, the newest published),
# read by the tests that hold the fake Telegram and the code to TDLib's classes and fields.
set(QUILLOR_TDLIB_TYPES_NPM_VERSION "0.1008065.0" CACHE STRING "Pinned version of @prebuilt-tdlib/types")
set(TDLIB_TYPES_DIR ${CMAKE_BINARY_DIR}/tdlib-types)
set(TDLIB_TYPES_FILE ${TDLIB_TYPES_DIR}/package/tdlib-types.d.ts)
if(QUILLOR_BUILD_TESTS)
    quillor_npm_fetch(@prebuilt-tdlib/types ${QUILLOR_TDLIB_TYPES_NPM_VERSION} ${TDLIB_TYPES_DIR} ${TDLIB_TYPES_FILE})
endif()
