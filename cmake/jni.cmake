# The JNI backend of the publisher SDK bridge (sdk/jni/). On Android its sources are part
# of the game library, which takes the VM from JNI_OnLoad. On the desktop it is a library of
# its own that only the JVM tests link, built against the JDK's headers: the game itself
# needs no JDK to build and no JVM to run (the backend calls through JNIEnv, never libjvm).
if(ANDROID OR NOT CHATGAME_TESTS)
  return()
endif()

# CMake 3.25 does not find Debian's JDK by itself.
if(NOT DEFINED ENV{JAVA_HOME})
  file(GLOB CHATGAME_DEBIAN_JDKS /usr/lib/jvm/java-17-openjdk-*)
  if(CHATGAME_DEBIAN_JDKS)
    list(GET CHATGAME_DEBIAN_JDKS 0 CHATGAME_DEBIAN_JDK)
    set(ENV{JAVA_HOME} ${CHATGAME_DEBIAN_JDK})
  endif()
endif()
find_package(JNI COMPONENTS JVM)
find_package(Java COMPONENTS Development)
if(NOT JNI_FOUND OR NOT Java_JAVAC_EXECUTABLE)
  message(WARNING "No JDK (openjdk-17-jdk-headless): the JVM tests of the SDK bridge are not built")
  return()
endif()

file(GLOB SDK_JNI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sdk/jni/*.cpp)
add_library(chatgame_sdk_jni_lib STATIC ${SDK_JNI_SOURCES})
target_link_libraries(chatgame_sdk_jni_lib PUBLIC chatgame_game JNI::JNI)
