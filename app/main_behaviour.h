// The persistent entry object "Main": start-up order, pause and resume lines, remote halt.
#pragma once

#include "engine/core/component.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace chatgame {

class Main : public engine::Behaviour {
 public:
  // Runs once, before the first scene's objects wake.
  static void Init();
  // Runs once, after the first scene has loaded.
  static void OnEnterScene();
  // A "halt" of 1 destroys the level driver of the current scene.
  static void OnRemoteDataReady(const nlohmann::json& settings);

  double m_TimeAppPaused = std::numeric_limits<double>::infinity();

  void Awake() override;
  void OnApplicationPause(bool paused);
};

}  // namespace chatgame
