# The game as a web page: litquiz.html (web/shell.html: the loading bar and the canvas),
# litquiz.js, litquiz.wasm, litquiz.worker.js and litquiz.data (the pictures, sounds and fonts,
# packed once, read into memory before the game starts).
option(LITQUIZ_WEB_ASYNCIFY "The game's loop and its dialogs wait inside the page (ASYNCIFY)" ON)
set_target_properties(litquiz PROPERTIES SUFFIX ".html")
set_property(TARGET litquiz APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html
                                                         ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/library_funcs.json ${ASSET_STAMPS})
target_link_options(
  litquiz
  PRIVATE
  --shell-file=${CMAKE_SOURCE_DIR}/web/shell.html
  --pre-js=${CMAKE_SOURCE_DIR}/web/page.js
  "SHELL:--preload-file ${ASSET_OUT}@/assets"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB
  -sMAXIMUM_MEMORY=2GB
  # The picture workers and the bands of a big picture: started with the page, so that none
  # waits for the browser to start a worker while the game waits for it.
  -sPTHREAD_POOL_SIZE=10
  -sENVIRONMENT=web,worker
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS
  # SDL's audio wakes the browser's sound on the first tap through these.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  # Debian's emcc crashes in its HTML minifier at -O2.
  -sMINIFY_HTML=0)
if(LITQUIZ_WEB_ASYNCIFY)
  target_link_options(litquiz PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536)
endif()
add_dependencies(litquiz litquiz_assets)
# Off: the pictures are made anew at every start (the rasterizer is fast enough in a page);
# on: they are kept in the browser's storage beside the progress.
option(LITQUIZ_WEB_PICTURE_CACHE "Keep the rasterized pictures in the browser's storage" OFF)
if(LITQUIZ_WEB_PICTURE_CACHE)
  target_compile_definitions(litquiz_platform PRIVATE LITQUIZ_WEB_PICTURE_CACHE)
endif()
