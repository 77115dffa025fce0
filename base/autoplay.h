// The demo bot behind --autoplay[=SEED]: it plays as a player would, through the real
// touch input and event system. Each screen module registers a driver that looks at its
// own screen every frame and decides what to tap; the bot taps one thing at a time and
// waits a human moment between taps.
//
//   Autoplay::Register("chat", [](Autoplay::Context& bot) {
//     if (auto* intro = visibleIntroCard()) bot.Tap(intro);
//   });
#pragma once

#include "engine/core/math.h"

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace chatgame {

class Autoplay {
 public:
  class Context {
   public:
    // Seed 0 picks the first choice every time; any other seed picks at random from it.
    unsigned seed() const { return m_Seed; }
    bool randomPicks() const { return m_Seed != 0; }
    // A choice among `count` options, as the bot's policy says.
    int Pick(int count);
    // True with the given chance (seeded), for optional actions such as taking a video.
    bool Chance(double probability);
    bool adsSimulated() const { return m_AdsSimulated; }
    // The reading tour (--autoplay-reading): besides playing, the bot tries what a reader
    // does: it turns the text speed to instant, leaves a chat half-way and resumes it, and
    // reads a finished chat again. Off by default, so plain runs play exactly as before.
    bool readingTour() const { return m_ReadingTour; }
    // Steps of a tour done in this run, by name.
    bool Done(const std::string& step) const;
    void MarkDone(const std::string& step);
    // How often something was tried in this run, counting this try.
    int Tried(const std::string& what) { return ++m_Tries[what]; }
    // Counts the bot's starts in this process: what a driver learns belongs to one run, so
    // a second run (tests boot many) starts as fresh as the first.
    int run() const { return m_Run; }

    // Taps the centre of the object's rect: press now, release on a later frame. Returns
    // false (and does nothing) while another tap is in flight or the bot is thinking.
    bool Tap(engine::RectTransform* target);
    bool Tap(engine::GameObject* target);
    // Taps a screen point (game-area pixels from the bottom-left): a tap into the world.
    bool TapAt(engine::Vec2 screenPoint);
    // A touch drag from one screen point to another: pressed now, moved a step a frame
    // over `frames` frames, released on the frame after.
    bool Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8);
    // A touch drag along a path of screen points: pressed at the first, moved to the next
    // one a frame, released on the frame after the last (a line traced through a maze).
    bool DragAlong(std::vector<engine::Vec2> path);
    bool busy() const;

   private:
    friend class Autoplay;
    unsigned m_Seed = 0;
    bool m_AdsSimulated = false;
    int m_Run = 0;
    bool m_ReadingTour = false;
    std::vector<std::string> m_Done;
    std::map<std::string, int> m_Tries;
    std::mt19937 m_Rng;
    void FeedDrag();
    int m_PressFramesLeft = 0;
    engine::Vec2 m_PressAt;
    std::vector<engine::Vec2> m_DragPath;  // the moves still to come, then the release
    size_t m_DragStep = 0;
    bool m_Dragging = false;
    double m_ThinkUntil = 0;
  };

  using Driver = std::function<void(Context&)>;

  static void Register(std::string name, Driver driver);
  // Choices given from outside instead of the seeded policy (the path coverage plays every
  // path this way): while set, every Pick asks it, with the number of options, for the
  // option to take. Drivers that keep their own preferences drop them while it is set.
  using Chooser = std::function<int(int count)>;
  static void SetChooser(Chooser chooser);
  static bool choosing();
  // Starts the bot for this run (the engine system that runs the drivers every frame).
  static void Start(unsigned seed, bool adsSimulated, bool readingTour = false);
  static void Stop();
  static bool active();
  // Seconds of game time the bot waits after each tap before it acts again.
  static constexpr double kThinkSeconds = 0.6;
};

}  // namespace chatgame
