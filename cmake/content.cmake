# The assets root the game runs from is ${CMAKE_BINARY_DIR}/assets: the authored text
# content of assets/ plus the pictures and sounds that tools/ generates. Nothing
# generated is ever written into the source tree.
set(CHATGAME_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE AUTHORED_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets.copied.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/assets ${CHATGAME_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${CHATGAME_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.copied.stamp
  DEPENDS ${AUTHORED_ASSETS}
  COMMENT "Copying authored content into the build tree")
set(CONTENT_OUTPUTS ${CMAKE_BINARY_DIR}/assets.copied.stamp)

if(TARGET chatgame-content-gen)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets.generated.stamp
    COMMAND chatgame-content-gen ${CHATGAME_ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.generated.stamp
    DEPENDS chatgame-content-gen ${CMAKE_BINARY_DIR}/assets.copied.stamp
    COMMENT "Generating pictures and sounds")
  list(APPEND CONTENT_OUTPUTS ${CMAKE_BINARY_DIR}/assets.generated.stamp)
endif()

add_custom_target(chatgame_content ALL DEPENDS ${CONTENT_OUTPUTS})
