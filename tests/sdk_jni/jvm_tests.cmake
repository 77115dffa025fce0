# The JVM tests of the SDK bridge's JNI backend (included by tests/CMakeLists.txt when
# cmake/jni.cmake found a JDK). The test program embeds a real JVM; javac builds the stand-in
# of the publisher's SDK twice, as the current SDK and as an older one that lacks some
# methods, each with the game's own Java listener beside it.
set(SDK_JNI_TEST_DIR ${CMAKE_CURRENT_SOURCE_DIR}/sdk_jni)
set(STANDIN_CLASSES ${CMAKE_BINARY_DIR}/java/standin_sdk)
set(STANDIN_OLD_CLASSES ${CMAKE_BINARY_DIR}/java/standin_sdk_old)

file(GLOB_RECURSE GAME_JAVA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sdk/java/*.java)
file(GLOB_RECURSE STANDIN_JAVA CONFIGURE_DEPENDS ${SDK_JNI_TEST_DIR}/java/*.java)
file(GLOB_RECURSE OLD_BRIDGE_JAVA CONFIGURE_DEPENDS ${SDK_JNI_TEST_DIR}/java_old/*.java)
set(STANDIN_OLD_JAVA ${STANDIN_JAVA})
list(FILTER STANDIN_OLD_JAVA EXCLUDE REGEX ".*/VantuGamingSDKBridge\\.java$")
list(APPEND STANDIN_OLD_JAVA ${OLD_BRIDGE_JAVA})

# Java 8 class files: what an Android build takes too.
function(chatgame_javac out_dir)
  add_custom_command(OUTPUT ${out_dir}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${out_dir}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 --release 8 -Xlint:all -Xlint:-options -d ${out_dir} ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E touch ${out_dir}.stamp
    DEPENDS ${ARGN}
    COMMENT "Compiling the stand-in SDK into ${out_dir}"
    VERBATIM)
endfunction()
chatgame_javac(${STANDIN_CLASSES} ${GAME_JAVA} ${STANDIN_JAVA})
chatgame_javac(${STANDIN_OLD_CLASSES} ${GAME_JAVA} ${STANDIN_OLD_JAVA})
add_custom_target(chatgame_standin_sdk DEPENDS ${STANDIN_CLASSES}.stamp ${STANDIN_OLD_CLASSES}.stamp)

# The thread hand-off test runs under ThreadSanitizer too, in that build's tsan_tests.
set(JVM_TEST_TARGETS sdk_jni_tests)
if(CHATGAME_TSAN AND TARGET tsan_tests)
  list(APPEND JVM_TEST_TARGETS tsan_tests)
  target_sources(tsan_tests PRIVATE ${SDK_JNI_TEST_DIR}/pelagor_listener_thread_test.cpp)
endif()
foreach(target IN LISTS JVM_TEST_TARGETS)
  target_sources(${target} PRIVATE ${SDK_JNI_TEST_DIR}/test_jvm.cpp ${SDK_JNI_TEST_DIR}/stand_in_sdk.cpp)
  # JNI::JVM gives the program a RUNPATH to the JDK's lib/server.
  target_link_libraries(${target} PRIVATE chatgame_sdk_jni_lib JNI::JVM)
  target_compile_definitions(${target} PRIVATE
    CHATGAME_STANDIN_SDK_CLASSES="${STANDIN_CLASSES}"
    CHATGAME_STANDIN_SDK_OLD_CLASSES="${STANDIN_OLD_CLASSES}")
  add_dependencies(${target} chatgame_standin_sdk)
endforeach()
