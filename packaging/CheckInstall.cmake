# Installs the build into a fresh prefix and checks what a desktop needs is
# there: the program, the menu entry, metainfo that agrees with it, and every
# icon PNG at the size its folder names.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DAPPSTREAMCLI=...
#         -DDESKTOP_FILE_VALIDATE=... [-DREBUILD=targets] -P CheckInstall.cmake
# With REBUILD (the targets `make run` builds), what the build made for
# installing alone is removed first and only those targets are built again:
# an install from the folder `make run` leaves must find all it needs.
if(REBUILD)
  file(REMOVE_RECURSE ${BUILD_DIR}/packaging/icons)
  file(REMOVE ${BUILD_DIR}/packaging/clinova.1.gz ${BUILD_DIR}/packaging/clinova-tour.1.gz
  ${BUILD_DIR}/packaging/changelog.gz)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${REBUILD}
    RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building ${REBUILD} failed (${rc})")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(share ${PREFIX}/share)
foreach(path bin/clinova bin/clinova-tour share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/clinova.1.gz share/man/man1/clinova-tour.1.gz share/doc/clinova/copyright
    share/doc/clinova/changelog.gz lib/systemd/user/clinova-tour.service)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
foreach(program clinova clinova-tour)
  execute_process(COMMAND test -x ${PREFIX}/bin/${program} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bin/${program} is not executable")
  endif()
  # What ships needs no testing library: the tour sends its input itself.
  execute_process(COMMAND readelf -d ${PREFIX}/bin/${program} OUTPUT_VARIABLE needed
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf could not read bin/${program}")
  endif()
  if(needed MATCHES "Qt6Test")
    message(FATAL_ERROR "bin/${program} links Qt Test")
  endif()
endforeach()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
file(GLOB pngs ${share}/icons/hicolor/*/apps/${APP_ID}.png)
list(LENGTH pngs count)
if(count LESS 5)
  message(FATAL_ERROR "only ${count} icon PNGs installed")
endif()
foreach(png ${pngs})
  get_filename_component(dir ${png} DIRECTORY)
  get_filename_component(dir ${dir} DIRECTORY)
  get_filename_component(folder ${dir} NAME)
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 magic)
  string(SUBSTRING "${header}" 32 8 w)
  string(SUBSTRING "${header}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT folder STREQUAL "${w}x${h}")
    message(FATAL_ERROR "${png}: a ${w}x${h} picture in ${folder}")
  endif()
endforeach()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${share}/applications/${APP_ID}.desktop
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "installed menu entry does not validate")
endif()
# The menu entry's action starts the tour, and the tour is installed.
file(STRINGS ${share}/applications/${APP_ID}.desktop entry)
list(FIND entry "Actions=tour;" actions)
list(FIND entry "[Desktop Action tour]" group)
list(FIND entry "Exec=clinova-tour" exec)
if(actions EQUAL -1 OR group EQUAL -1 OR exec EQUAL -1)
  message(FATAL_ERROR "the menu entry has no action starting clinova-tour")
endif()
# validate-tree also checks the metainfo's launchable names an installed entry.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "installed tree does not validate")
endif()
file(REMOVE_RECURSE ${PREFIX})
