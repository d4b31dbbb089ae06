# The libraries of the browser build: scripts/web-deps builds them once from Debian's source
# packages into build/web-deps/prefix; every find below looks there and nowhere else.
set(REGOLITH_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "Where the web build's libraries are built")
set(web_prefix "${REGOLITH_WEB_DEPS}/prefix")
if(NOT EXISTS "${web_prefix}/.complete-1")
  message(STATUS "Building the web libraries into ${web_prefix} (once)")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env REGOLITH_WEB_DEPS=${REGOLITH_WEB_DEPS}
                          ${CMAKE_SOURCE_DIR}/scripts/web-deps
                  RESULT_VARIABLE web_deps_status)
  if(NOT web_deps_status EQUAL 0)
    message(FATAL_ERROR "scripts/web-deps failed (${web_deps_status})")
  endif()
endif()
list(PREPEND CMAKE_PREFIX_PATH "${web_prefix}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${web_prefix}")
set(ENV{PKG_CONFIG_LIBDIR} "${web_prefix}/lib/pkgconfig:${web_prefix}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_USE_CMAKE_PREFIX_PATH OFF)
