# Creates the build tree's Wine prefix as a build step, so that no test pays
# for it (a new prefix takes ten seconds and more).
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(wine_architecture win32)
else()
  set(wine_architecture win64)
endif()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/wineprefix.created
  COMMAND ${CMAKE_COMMAND} -E env WINEARCH=${wine_architecture}
          ${CMAKE_CURRENT_LIST_DIR}/run-under-wine ${CMAKE_BINARY_DIR}/wineprefix
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/wineprefix.created
  COMMENT "Creating the Wine prefix for the tests"
  VERBATIM)
add_custom_target(kalkulacka_wineprefix ALL DEPENDS ${CMAKE_BINARY_DIR}/wineprefix.created)
