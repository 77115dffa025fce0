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

# Level graphs: the chat scripts of assets/Scripts are the source; chatgame-script compiles
# assets/Scripts/a/b.chat into Resources/Levels/a/b.json and checks the story rules of a
# shipped chat (--story; any error fails the build with file:line: message) and prints how
# long it took.
if(TARGET chatgame-script)
  file(GLOB_RECURSE CHAT_SCRIPTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Scripts/*.chat)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets.levels.stamp
    COMMAND chatgame-script --time --story --out-dir ${CHATGAME_ASSETS_DIR}/Resources/Levels
            --root ${PROJECT_SOURCE_DIR}/assets/Scripts ${CHAT_SCRIPTS}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.levels.stamp
    DEPENDS chatgame-script ${CHAT_SCRIPTS} ${CMAKE_BINARY_DIR}/assets.copied.stamp
    COMMENT "Compiling chat scripts into level graphs")
  list(APPEND CONTENT_OUTPUTS ${CMAKE_BINARY_DIR}/assets.levels.stamp)
endif()

# Personality tests: assets/Tests/<id>.json is the source; chatgame-test-compile writes
# Resources/TestDatas/<id>.json with a result for every answer path (any error fails the
# build) and prints each test's paths, run lengths and conclusions.
if(TARGET chatgame-test-compile)
  file(GLOB TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Tests/*.json)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets.tests.stamp
    COMMAND chatgame-test-compile --summary --out-dir ${CHATGAME_ASSETS_DIR}/Resources/TestDatas ${TEST_SOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.tests.stamp
    DEPENDS chatgame-test-compile ${TEST_SOURCES} ${CMAKE_BINARY_DIR}/assets.copied.stamp
    COMMENT "Compiling personality tests into their data files")
  list(APPEND CONTENT_OUTPUTS ${CMAKE_BINARY_DIR}/assets.tests.stamp)
endif()

add_custom_target(chatgame_content ALL DEPENDS ${CONTENT_OUTPUTS})
