// Base of every mini-game's driver. A mini-game is a level like any other: it derives from
// the chat level's driver, so its start reports the level start, and a win records progress
// and unlocks through the same win rules, then shows the mini-game screen's success panel
// and the win screen. Skipping the newest level with a reward video records the win and
// leaves for the map.
//
// A game subclasses it, overrides the scene-start step (calling MiniGameBase::Start first),
// plays while `m_IsPlaying`, and calls Win once the level is beaten:
//
//   class MyGame : public MiniGameBase {
//     void Start() override {
//       MiniGameBase::Start();                            // level-start analytics
//       const auto* preset = FindPreset(levels, LevelNumber());
//       if (!preset) return StopBrokenMiniGame("there is no preset for its level number");
//       ...
//       StartGame();                                      // m_IsPlaying = true
//     }
//   };
//
// A level whose game cannot run here (no game for its scene, no preset for its level
// number, a preset that names a picture the sheets lack) stops with StopBrokenMiniGame:
// the error is logged with the level, the screen tells the player and offers the way back,
// and nothing is recorded.
#pragma once

#include "chat/game.h"

#include <string>
#include <string_view>

namespace chatgame {

class MiniGameViewController;

class MiniGameBase : public Game {
 public:
  // The preset to play, counted from 1: the mini-game level number of the level being played.
  int LevelNumber() const;
  bool IsGameOver() const { return !m_IsPlaying; }
  bool IsPlaying() const { return m_IsPlaying; }

  // The scene's mini-game screen.
  GameViewController* m_ViewController() override;
  MiniGameViewController* miniGameView();

  void Start() override;      // the scene-start step of Game (analytics); games call it first
  void StartGame() override;  // play begins (the level graph is never touched)
  // Records the win now; after `delay` the success panel shows `text`.
  void Success(float delay = kResultDelay, std::string text = {}) override;
  // The newest level, for a reward video: "skip_minigame" pays the win and leads to the map.
  // Only while playing, and the reward pays only if the game is still running when it
  // arrives (a win during the video has already recorded the level).
  void Skip() override;
  virtual void GameOver();
  // At most once: not playing any more, the success panel at once with "闯关成功".
  virtual void Win();

  // The level cannot be played here: logged with what is missing, the screen says so and
  // offers the way back; no win, no progress.
  void StopBrokenMiniGame(std::string_view problem);
  bool isUnplayable() const { return m_Unplayable; }
  bool winRecorded() const { return m_WinRecorded; }

 protected:
  bool m_IsPlaying = false;

 private:
  bool m_WinRecorded = false;
  bool m_Unplayable = false;
};

}  // namespace chatgame
