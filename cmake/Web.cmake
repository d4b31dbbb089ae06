# The browser build: build/web/ holds index.html and everything it loads, for any static server.
# The game starts from src/app/web_main.cpp; the page, its start-up script, the manifest and the
# service worker are in src/app/web/.

set(web_src ${CMAKE_SOURCE_DIR}/src/app/web)
set(web_fonts ${CMAKE_BINARY_DIR}/fonts)

# The two fonts cut down to the characters the game can show in its three languages.
file(GLOB web_text_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/text/*.json ${CMAKE_SOURCE_DIR}/assets/layouts/*.json)
add_custom_command(
  OUTPUT ${web_fonts}/DejaVuSans.ttf ${web_fonts}/DejaVuSans-Bold.ttf
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-font-subset --out ${web_fonts}
          --fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
          --texts ${web_text_assets}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-font-subset ${web_text_assets}
  COMMENT "Subsetting the fonts")
add_custom_target(regolith_web_fonts DEPENDS ${web_fonts}/DejaVuSans.ttf ${web_fonts}/DejaVuSans-Bold.ttf)
add_dependencies(regolith regolith_web_fonts)

# Everything but the engine's demo, which the browser build does not offer.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET regolith APPEND PROPERTY LINK_DEPENDS ${web_assets} ${web_src}/pre.js
             ${web_fonts}/DejaVuSans.ttf ${web_fonts}/DejaVuSans-Bold.ttf)

set(web_exceptions -fexceptions)
# The core layers all link persist, so its options reach every one of them.
target_compile_options(regolith_persist PUBLIC ${web_exceptions})
target_compile_options(regolith_engine PUBLIC ${web_exceptions})
set_target_properties(regolith PROPERTIES SUFFIX ".js")
target_link_options(regolith PRIVATE
  ${web_exceptions}
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sMAX_WEBGL_VERSION=2
  -sMIN_WEBGL_VERSION=1
  -sEXPORTED_FUNCTIONS=_main
  # SDL2's audio and timers call these from emscripten's library; its port would ask for them.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_src}/library_funcs.json
  -sEXPORTED_RUNTIME_METHODS=[ccall,FS]
  -lidbfs.js
  --pre-js ${web_src}/pre.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/share/regolith/assets"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/engine_demo"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")

# The page beside the game: copied, the service worker given the build's version, each file
# also stored gzip-compressed for servers that send such copies.
# Runs on every build (it is quick), so a change to a page file alone is never missed.
add_custom_target(regolith_web_page ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${web_src} -DOUT=${CMAKE_BINARY_DIR} -DASSETS=${CMAKE_SOURCE_DIR}/assets -DICON=${CMAKE_SOURCE_DIR}/packaging/regolith.svg -P ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
  COMMENT "Writing the web page")
add_dependencies(regolith_web_page regolith)
