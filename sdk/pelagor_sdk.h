// Entry of the publisher SDK bridge: initialisation once per process, the SDK's debug log,
// and the choice of the Java backend everything else calls through.
#pragma once

#include <memory>

namespace chatgame {

class PelagorJavaBackend;

class PelagorSDK {
 public:
  // The first call makes the marker Instance and runs PelagorAdvert::initAdvert; later calls
  // only warn. SDK errors during the ad set-up reach the caller.
  static void initSDK();
  static void setLogDebug(bool enabled);

  // The marker made by the first initSDK (null before), and whether that happened.
  static const PelagorSDK* Instance();
  static bool initialized();

  // Installs the backend that stands for the Java SDK (null: the platform's default, JNI on
  // Android and the desktop stand-in elsewhere). A new backend is a new SDK: the bridge's
  // handles and listener are dropped and taken afresh from it on next use, and initSDK
  // runs again. The ad handlers stay. Main thread, before initSDK.
  static void SetJavaBackend(std::unique_ptr<PelagorJavaBackend> backend);

 private:
  static std::unique_ptr<PelagorSDK>& InstanceSlot();
  static bool s_initialized;
};

}  // namespace chatgame
