// Plays a skeleton's animations on numbered tracks. Track 0 is the main one; a higher
// track is laid over the lower ones and wins where it keys the same bone or slot. Each
// track has one current entry, which may be cross-fading out of the ones before it.
//
//   engine::AnimationState state(data);
//   state.SetAnimation(0, "walk", engine::LoopMode::Loop);
//   state.onComplete.Subscribe([](const engine::AnimationEvent& e) { ... });
//   state.Update(deltaTime);   // advances; events are delivered here
//   state.Apply(skeleton);     // poses the skeleton
//
// Time. Update(delta) advances each current entry by delta × timeScale × the entry's
// time scale. An entry's track time starts at 0 when it is set and keeps growing; its
// clip shows track time modulo the duration when looping, else min(track time, duration):
// a finished clip holds its last frame. SetTrackTime moves the clip without firing the
// keyed events or completions it jumps over.
//
// Mixing. An animation set over an entry that has been drawn cross-fades from it over the
// mix time: SetMix pairs, then the file's pairs, then defaultMix (the file's "default").
// An entry replaced before it was ever drawn is not faded from. Fading entries keep
// playing but fire nothing.
//
// Events, and when they fire. All are delivered from Update, after every track advanced,
// in the order they happened; SetAnimation and ClearTrack only queue theirs for the next
// Update. Only current entries fire.
//   start     the first Update after the entry was set.
//   event     a keyed event whose time the clip passed in this Update.
//   complete  the clip reached its end: once per loop for a looping entry (at each wrap),
//             once for the others (when the track time first reaches the duration).
//   end       the entry will not be applied any more. An entry B set over an entry A
//             takes A's end over: A ends when B's clip reaches its end the first time
//             (right after B's first complete), so whoever reacts to "A ended" sees B's
//             clip played through, never cut short by the cross-fade. If B is itself
//             replaced or cleared before that, A ends then. ClearTrack ends the current
//             entry too.
// A handler may set animations (the usual way to chain clips): the new entry is current
// at once, its first frame is what this frame draws, the next Update advances it, and the
// events its setting causes are delivered in the same round. Events are plain values:
// the entries they name may be gone by the time a handler runs.
#pragma once

#include "engine/core/event.h"
#include "engine/skeleton/skeleton_data.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;

enum class LoopMode { Once, Loop };

enum class AnimationEventType { Start, End, Complete, Event };

struct AnimationEvent {
  AnimationEventType type = AnimationEventType::Start;
  int track = 0;
  std::string animation;  // the entry's animation
  LoopMode loop = LoopMode::Once;
  // Keyed events only:
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  float time = 0;  // the key's time in the clip
};

class TrackEntry {
 public:
  const Animation& animation() const { return *m_Animation; }
  const std::string& animationName() const { return m_Animation->name; }
  int track() const { return m_Track; }
  LoopMode loop() const { return m_Loop; }
  float duration() const { return m_Animation->duration; }

  float trackTime() const { return m_TrackTime; }
  // Negative times are taken as 0.
  void SetTrackTime(float seconds);
  // The clip time shown.
  float animationTime() const;
  float timeScale() const { return m_TimeScale; }
  void SetTimeScale(float scale) {
    m_TimeScale = scale < 0 ? 0 : scale;
    ++*m_Version;
  }
  // Cross-fade length from the entry before; may be changed before the fade is over.
  float mixDuration() const { return m_MixDuration; }
  void SetMixDuration(float seconds) {
    m_MixDuration = seconds < 0 ? 0 : seconds;
    ++*m_Version;
  }
  // Whether the clip has reached its end since it was set (or last moved back).
  bool isComplete() const { return m_Completed; }

 private:
  friend class AnimationState;
  TrackEntry(const Animation* animation, int track, LoopMode loop, unsigned* version)
      : m_Animation(animation), m_Track(track), m_Loop(loop), m_Version(version) {}

  const Animation* m_Animation;
  int m_Track;
  LoopMode m_Loop;
  unsigned* m_Version;  // the state's: bumped by every change that moves the pose
  float m_TrackTime = 0;
  float m_TimeScale = 1;
  float m_MixTime = 0;
  float m_MixDuration = 0;
  bool m_Completed = false;
  bool m_Drawn = false;
  std::unique_ptr<TrackEntry> m_MixingFrom;
  std::vector<AnimationEvent> m_WaitingEnds;  // entries this one took over
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *m_Data; }

  // Starts `name` on `track` at time 0. An unknown name logs an error naming the file and
  // the animation and changes nothing (null is returned).
  TrackEntry* SetAnimation(int track, std::string_view name, LoopMode loop);
  void ClearTrack(int track);
  void ClearTracks();
  // The current entry of a track, or null.
  TrackEntry* current(int track) const;

  void SetMix(std::string_view from, std::string_view to, float seconds);
  float MixFor(std::string_view from, std::string_view to) const;
  float defaultMix = 0;
  float timeScale = 1;

  void Update(float delta);
  // Whether handlers are being called right now.
  bool delivering() const { return m_Draining; }
  // Changes whenever something that moves the pose changed (entries, times, mixes).
  unsigned version() const { return m_Version; }
  // Poses the skeleton: setup pose, then every track in order (the caller updates the
  // world transform).
  void Apply(Skeleton& skeleton);

  Event<const AnimationEvent&> onStart;
  Event<const AnimationEvent&> onEnd;
  Event<const AnimationEvent&> onComplete;
  Event<const AnimationEvent&> onKeyEvent;

  static constexpr int kMaxTracks = 8;

 private:
  void AdvanceMixes(TrackEntry& entry, float delta);
  void QueueClipEvents(TrackEntry& entry, float from, float to);
  void QueueKeyEvents(const TrackEntry& entry, float lo, float hi, bool includeHi);
  void QueueComplete(TrackEntry& entry);
  void Queue(AnimationEventType type, const TrackEntry& entry);
  void ApplyEntry(TrackEntry& entry, SkeletonPose& pose, size_t depth);
  void Drain();

  std::shared_ptr<const SkeletonData> m_Data;
  unsigned m_Version = 0;
  std::vector<std::unique_ptr<TrackEntry>> m_Tracks;
  std::map<std::pair<std::string, std::string>, float> m_Mixes;
  std::deque<AnimationEvent> m_Queue;
  bool m_Draining = false;
  std::vector<SkeletonPose> m_Scratch;  // one pose per cross-fade depth
};

}  // namespace engine
