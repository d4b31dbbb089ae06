# cmake -DSRC=<src/app/web> -DOUT=<build/web> -DASSETS=<assets> -DICON=<packaging/regolith.svg> -P WebPage.cmake
# Puts the page beside the built game: the page's files and language tables copied, the service
# worker told this build's files and version (a hash of them), and a gzip copy of each file.
set(page index.html page.js manifest.webmanifest)
foreach(f IN LISTS page)
  configure_file(${SRC}/${f} ${OUT}/${f} COPYONLY)
endforeach()
# The launcher's icon, the same the desktop shows.
configure_file(${ICON} ${OUT}/icon.svg COPYONLY)
list(APPEND page icon.svg)
file(MAKE_DIRECTORY ${OUT}/text)
set(langs)
foreach(lang ENG RUS DEU)
  configure_file(${ASSETS}/text/Lang_${lang}.json ${OUT}/text/Lang_${lang}.json COPYONLY)
  list(APPEND langs text/Lang_${lang}.json)
endforeach()

set(files ./ ${page} ${langs} regolith.js regolith.wasm regolith.data)
set(hashes "")
foreach(f IN LISTS page langs ITEMS regolith.js regolith.wasm regolith.data)
  file(SHA256 ${OUT}/${f} h)
  string(APPEND hashes ${h})
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
list(TRANSFORM files PREPEND "'")
list(TRANSFORM files APPEND "'")
list(JOIN files ", " FILES)
configure_file(${SRC}/sw.js.in ${OUT}/sw.js @ONLY)

# Servers that send precompressed copies (nginx's gzip_static, the browser test's server) use these.
foreach(f IN LISTS page langs ITEMS sw.js regolith.js regolith.wasm regolith.data)
  execute_process(COMMAND gzip -9 -n -k -f ${OUT}/${f} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot compress ${f}")
  endif()
endforeach()
