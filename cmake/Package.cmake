# Installs the game as a desktop application (launcher entry, icons, AppStream metadata,
# licences) and packs it as a .deb with `cpack -G DEB`. Included from the top CMakeLists.txt
# after the regolith target, with GNUInstallDirs already loaded.

set(pkg ${CMAKE_SOURCE_DIR}/packaging)
set(app_id io.github.regolith.Regolith)

# The 256 px icon, drawn from the generator's SVG by the game's own SVG renderer.
add_executable(svg_to_png ${pkg}/svg_to_png.cpp)
target_link_libraries(svg_to_png PRIVATE PkgConfig::SDL PkgConfig::SDL_DRAWING)
regolith_warnings(svg_to_png)
set(icon_png ${CMAKE_BINARY_DIR}/packaging/regolith-256.png)
add_custom_command(OUTPUT ${icon_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND svg_to_png ${pkg}/regolith.svg 256 ${icon_png}
  DEPENDS svg_to_png ${pkg}/regolith.svg
  COMMENT "Drawing the 256 px launcher icon")
add_custom_target(regolith_icon ALL DEPENDS ${icon_png})

configure_file(${pkg}/${app_id}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${app_id}.metainfo.xml @ONLY)

# Debian's machine-readable copyright file: our file list, then both licence texts from LICENSE.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${pkg}/copyright.in)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
set(mit_mark "-- MIT licence: the code --\n")
set(cc_mark "-- CC BY 4.0: the art and music --\n")
string(FIND "${licence}" "${mit_mark}" mit_at)
string(FIND "${licence}" "${cc_mark}" cc_at)
if(mit_at LESS 0 OR cc_at LESS mit_at)
  message(FATAL_ERROR "LICENSE lost its section lines '${mit_mark}' and '${cc_mark}'")
endif()
string(LENGTH "${mit_mark}" mark_length)
math(EXPR mit_from "${mit_at} + ${mark_length}")
math(EXPR mit_length "${cc_at} - ${mit_from}")
string(SUBSTRING "${licence}" ${mit_from} ${mit_length} mit_text)
string(LENGTH "${cc_mark}" mark_length)
math(EXPR cc_from "${cc_at} + ${mark_length}")
string(SUBSTRING "${licence}" ${cc_from} -1 cc_text)
# A licence paragraph: the text indented by one space, blank lines as " .", no copyright line.
function(dep5_licence out name text)
  string(REGEX REPLACE "^\n*Copyright \\(C\\)[^\n]*\n" "" text "${text}")
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "License: ${name}\n ${text}\n" PARENT_SCOPE)
endfunction()
dep5_licence(mit_paragraph Expat "${mit_text}")
dep5_licence(cc_paragraph CC-BY-4.0 "${cc_text}")
file(READ ${pkg}/copyright.in copyright_head)
file(WRITE ${CMAKE_BINARY_DIR}/packaging/copyright "${copyright_head}\n${mit_paragraph}\n${cc_paragraph}")

install(FILES ${pkg}/regolith.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg}/regolith.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME regolith.png)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB: regolith_<version>_amd64.deb, its library dependencies found by dpkg-shlibdeps.
set(REGOLITH_MAINTAINER "The Regolith developers" CACHE STRING "Maintainer field of the .deb (Name <address>)")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME regolith)
set(CPACK_PACKAGE_VENDOR "The Regolith developers")
set(CPACK_PACKAGE_CONTACT "${REGOLITH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "isometric colony-building and economy game")
set(CPACK_PACKAGE_DESCRIPTION "Regolith is a single-player isometric colony-building and economy game.
You run a mining base on a barren rust-coloured planet: build solar arrays,
habitats, miners, factories and storages, keep the workers supplied with
water, food and oxygen, and trade with the ships that land with orders and
deadlines. It plays with the mouse or a touch screen, in English, German
and Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them (see engine/sdl/text_render.h, drawing_libraries.h
# and audio.cpp).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0")
include(CPack)
