# Shared build settings for every target of the game.

function(regolith_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(REGOLITH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(REGOLITH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Each folder of src/ is reached through an include root of its own, build/include/<folder>,
# which holds one link: <folder> -> src/<folder>. A library sees only the roots of its own folder
# and of the libraries it links, so "#include "ui/hud_manager.h"" in a core file does not build.
function(regolith_include_root folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
endfunction()

# A static library from every .cpp below src/<folder>, seeing its own folder (and src/base) and
# what it links: regolith_layer(NAME FOLDER [LINKS...]).
function(regolith_layer name folder)
  regolith_include_root(${folder})
  regolith_include_root(base)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/app/(web_)?main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/include/${folder} ${CMAKE_BINARY_DIR}/include/base)
  target_link_libraries(${name} PUBLIC ${ARGN})
  regolith_warnings(${name})
endfunction()

# The browser build finds its libraries in a prefix of its own, built once from Debian's sources.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDeps.cmake)
endif()
