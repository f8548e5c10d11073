# The package in a browser tab (emscripten; scripts/build-web builds cobalt_web_page):
# web/ holds the page, cobalt.js, cobalt.wasm and the shipped disk as cobalt.data;
# web-single/index.html is the same page with all of them inside it.
set(COBALT_WEB_FOLDER ${CMAKE_SOURCE_DIR}/src/host/web)
file(GLOB web_sources CONFIGURE_DEPENDS ${COBALT_WEB_FOLDER}/*.cpp)
list(FILTER web_sources EXCLUDE REGEX "(web_keys|web_keypad|screen_reading)\\.cpp$")

# The page loads one of two parts: the child's (cobalt.js), without the programs behind the
# teacher's door, or the teacher's (cobalt-teacher.js), the whole package, fetched only when
# the teacher area is asked for. The single file holds the teacher's: the whole package.
set(COBALT_WEB_SCRIPTS ${COBALT_WEB_FOLDER}/storage.js ${COBALT_WEB_FOLDER}/host.js
    ${CMAKE_SOURCE_DIR}/src/app/web/scorm.js ${CMAKE_SOURCE_DIR}/src/app/web/lrs_send.js)
# ASYNCIFY instruments every function that might be on the stack while the page sleeps; with
# exceptions that is nearly all of them. These never wait (the report's pages and its PDF,
# parsing, JSON, zlib, the library's strings, streams, containers and locales): left as they
# are, the download is about a fifth smaller. Whatever saves a file or reads a disk waits
# (a save, and the mending of a save left part way that any read of a disk may do, reach the
# page's storage first): makeReport, readHistory and the command-line report are not in the list.
set(COBALT_WEB_NEVER_WAITS
    "*nlohmann::json_abi*" "std::__2::basic_*" "std::__2::__tree*" "std::__2::vector*"
    "std::__2::__fs::filesystem*" "std::__2::locale*" "std::__2::num_put*" "std::__2::num_get*" "std::__2::money_*"
    "std::__2::time_*" "std::__2::__time_*" "std::__2::ctype*" "std::__2::codecvt*" "std::__2::moneypunct*"
    "std::__2::numpunct*" "std::__2::messages*" "std::__2::collate*" "std::__2::__num_*" "std::__2::__money_*"
    "iconv" "blake2b*" "fill_segment*" "__floatscan"
    "cobalt::composeSentences*" "cobalt::parseOrderForm*"
    "cobalt::blockToJson*" "cobalt::blockFromJson*" "cobalt::parseCommandLine*")
# Only the teacher's part holds the report and its compression.
set(COBALT_WEB_TEACHERS_NEVER_WAITS
    "deflate*" "cobalt::Report*" "cobalt::PdfWriter*" "cobalt::PdfCanvas*" "cobalt::csvLine*" "cobalt::childResults*"
    "cobalt::resultsLines*" "cobalt::(anonymous namespace)::operationBlock*" "cobalt::(anonymous namespace)::drawPanel*")

# One part of the page: its name (cobalt, cobalt-teacher), what of it never waits beside the
# list above, and its own sources beside the app.
function(cobalt_web_part target name never_waits_here)
  list(JOIN never_waits_here "','" never_waits)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/src/app/web_main.cpp ${web_sources} ${ARGN})
  target_link_libraries(${target} PRIVATE cobalt_app)
  # The programs block while they wait; ASYNCIFY lets those waits hand the tab back to the
  # browser. A pthread build would need cross-origin isolation, which plain servers do not give.
  target_link_options(${target} PRIVATE
      -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
      -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=['FS']" "-sASYNCIFY_REMOVE=['${never_waits}']"
      "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/shipped")
  foreach(script ${COBALT_WEB_SCRIPTS})
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${script}")
  endforeach()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .js
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web LINK_DEPENDS "${COBALT_WEB_SCRIPTS}")
  # The same sources build the same script (its shipped disk's id drawn from the disk).
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -DSCRIPT=${CMAKE_BINARY_DIR}/web/${name}.js
                             -DPACKAGE=${CMAKE_BINARY_DIR}/web/${name}.data -P ${COBALT_WEB_FOLDER}/steady_package_id.cmake)
endfunction()
# The child's part names the teacher's programs without them: the registry built once more.
cobalt_web_part(cobalt_web cobalt "${COBALT_WEB_NEVER_WAITS}" ${CMAKE_SOURCE_DIR}/src/app/program_registry.cpp)
target_compile_definitions(cobalt_web PRIVATE COBALT_CHILDS_PART=1)
cobalt_web_part(cobalt_web_teacher cobalt-teacher "${COBALT_WEB_NEVER_WAITS};${COBALT_WEB_TEACHERS_NEVER_WAITS}")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(web ${CMAKE_BINARY_DIR}/web)
# The page and its own files (scripts, the app's manifest) beside it.
file(GLOB web_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*)
# Not served: the scripts bound into cobalt.js (--pre-js) and the SCORM package's sources.
list(FILTER web_page_files EXCLUDE REGEX "/(scorm\\.js|lrs_send\\.js|scorm_package\\.py|imsmanifest\\.xml)$")
# The browser's storage is opened by the page itself, at its top (storage.js goes on from there).
list(APPEND web_page_files ${COBALT_WEB_FOLDER}/kept_folder.js)
set(web_page_outputs)
foreach(file ${web_page_files})
  get_filename_component(name ${file} NAME)
  list(APPEND web_page_outputs ${web}/${name})
endforeach()
add_custom_command(OUTPUT ${web_page_outputs}
                   COMMAND ${CMAKE_COMMAND} -E copy ${web_page_files} ${web}/
                   DEPENDS ${web_page_files})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/web-single/index.html
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-single
                   COMMAND Python3::Interpreter ${COBALT_WEB_FOLDER}/single_page.py ${web}/index.html
                           ${web}/cobalt-teacher.js ${web}/cobalt-teacher.wasm ${web}/cobalt-teacher.data
                           ${CMAKE_BINARY_DIR}/web-single/index.html
                   DEPENDS ${web_page_outputs} ${COBALT_WEB_FOLDER}/single_page.py cobalt_web_teacher)
add_custom_target(cobalt_web_page ALL DEPENDS ${web_page_outputs} ${CMAKE_BINARY_DIR}/web-single/index.html)
add_dependencies(cobalt_web_page cobalt_web cobalt_web_teacher)

# The installed app's icons (192 and 512 pixels) from the package's own icon (host/screen/icon.h),
# drawn by the desktop's icon tool, built for node here and run by it.
add_executable(cobalt_web_icons ${CMAKE_SOURCE_DIR}/desktop/make_icons.cpp)
target_link_libraries(cobalt_web_icons PRIVATE cobalt_host)
# One file (the wasm inside): node then has nothing to fetch.
target_link_options(cobalt_web_icons PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
set(web_icons ${CMAKE_BINARY_DIR}/web-icons)
find_program(COBALT_NODE node REQUIRED)
add_custom_command(OUTPUT ${web}/icon-192.png ${web}/icon-512.png
                   COMMAND ${COBALT_NODE} $<TARGET_FILE:cobalt_web_icons> ${web_icons} 192 512
                   COMMAND ${CMAKE_COMMAND} -E copy ${web_icons}/hicolor/192x192/apps/cobalt-math.png ${web}/icon-192.png
                   COMMAND ${CMAKE_COMMAND} -E copy ${web_icons}/hicolor/512x512/apps/cobalt-math.png ${web}/icon-512.png
                   DEPENDS cobalt_web_icons
                   COMMENT "Drawing the app's icons")
add_custom_target(cobalt_web_app_icons ALL DEPENDS ${web}/icon-192.png ${web}/icon-512.png)
add_dependencies(cobalt_web_page cobalt_web_app_icons)
