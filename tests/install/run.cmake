# cmake -P: install, configure, build and run the example (see CMakeLists.txt).
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(file ${QML_DIR}/org/orvik/tamsel/qmldir ${QML_DIR}/org/orvik/tamsel/impl/qmldir
             ${QML_DIR}/org/orvik/tapestra/qmldir ${QML_DIR}/org/orvik/guikit/qmldir
             ${PLUGIN_DIR}/tapestra/platform/org.orvik.tamsel.so)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# A sanitized style loads only into a sanitized application.
set(flags)
if(SANITIZE)
    set(flags "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
endif()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G Ninja -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_PREFIX_PATH=${PREFIX_PATH}" ${flags})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)

# The build tree's own paths must play no part.
set(ENV{QML_IMPORT_PATH} ${prefix}/${QML_DIR})
set(ENV{QT_PLUGIN_PATH} ${prefix}/${PLUGIN_DIR})
set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIB_DIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
unset(ENV{QT_QUICK_CONTROLS_STYLE})
run(${WORK_DIR}/build/tamsel-installed-example --check)
