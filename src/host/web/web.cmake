# The package in a browser tab (emscripten; scripts/build-web builds cobalt_web_page): cobalt_web writes web/ (the
# page, cobalt.js, cobalt.wasm and the shipped disk as cobalt.data), cobalt_web_single writes
# web-single/index.html with everything inside it.
set(COBALT_WEB_FOLDER ${CMAKE_SOURCE_DIR}/src/host/web)
set(COBALT_WEB_PAGE ${CMAKE_SOURCE_DIR}/src/app/web/index.html)
file(GLOB web_sources CONFIGURE_DEPENDS ${COBALT_WEB_FOLDER}/*.cpp)
list(FILTER web_sources EXCLUDE REGEX "web_keys\\.cpp$")
# The window's pure pieces serve the page as they are: the picture's scaling and the notice.
set(web_window_pieces ${CMAKE_SOURCE_DIR}/src/host/sdl/picture_scaling.cpp ${CMAKE_SOURCE_DIR}/src/host/sdl/window_notice.cpp)

# The programs block while they wait; ASYNCIFY lets those waits hand the tab back to the
# browser. A pthread build would need cross-origin isolation, which plain servers do not give.
set(COBALT_WEB_LINK_OPTIONS
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1 -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['FS']"
    --pre-js ${COBALT_WEB_FOLDER}/host.js)

foreach(variant web web_single)
  add_executable(cobalt_${variant} ${CMAKE_SOURCE_DIR}/src/app/web_main.cpp ${web_sources} ${web_window_pieces})
  target_link_libraries(cobalt_${variant} PRIVATE cobalt_app)
  target_link_options(cobalt_${variant} PRIVATE ${COBALT_WEB_LINK_OPTIONS})
  set_target_properties(cobalt_${variant} PROPERTIES OUTPUT_NAME cobalt SUFFIX .js
                        LINK_DEPENDS "${COBALT_WEB_FOLDER}/host.js")
endforeach()
set_target_properties(cobalt_web PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web)
target_link_options(cobalt_web PRIVATE --preload-file ${CMAKE_SOURCE_DIR}/data@/shipped)
set_target_properties(cobalt_web_single PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web-single-parts)
target_link_options(cobalt_web_single PRIVATE -sSINGLE_FILE=1 --embed-file ${CMAKE_SOURCE_DIR}/data@/shipped)

# The page beside the script; the single file with the script inside the page.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/web/index.html
                   COMMAND ${CMAKE_COMMAND} -E copy ${COBALT_WEB_PAGE} ${CMAKE_BINARY_DIR}/web/index.html
                   DEPENDS ${COBALT_WEB_PAGE})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/web-single/index.html
                   COMMAND ${CMAKE_COMMAND} -DPAGE=${COBALT_WEB_PAGE} -DSCRIPT=$<TARGET_FILE:cobalt_web_single>
                           -DOUT=${CMAKE_BINARY_DIR}/web-single/index.html -P ${COBALT_WEB_FOLDER}/inline_script.cmake
                   DEPENDS ${COBALT_WEB_PAGE} ${COBALT_WEB_FOLDER}/inline_script.cmake cobalt_web_single)
add_custom_target(cobalt_web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/web/index.html ${CMAKE_BINARY_DIR}/web-single/index.html)
add_dependencies(cobalt_web_page cobalt_web cobalt_web_single)
