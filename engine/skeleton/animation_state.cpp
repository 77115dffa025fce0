/*
 * Plays clips on tracks, cross-fades between them and reports their progress as events.
 * SetAnimation and ClearTrack change the entries and queue events; Update advances the clocks,
 * queues what the clips passed and delivers the queue through Drain; Apply rebuilds the pose from
 * the setup pose, track by track. The entry being faded from hangs below its successor, forming a
 * chain that AdvanceMixes shortens and ApplyEntry walks recursively. The m_Drawn flag set in Apply
 * decides in SetAnimation whether an entry is worth fading from, so the two calls depend on each
 * other.
 */
#include "engine/skeleton/animation_state.h"

#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Deeper cross-fades are cut: three clips fading into each other already look the same.
constexpr size_t kMaxMixDepth = 3;
// A clip shorter than a frame may wrap many times in one Update; it completes this often.
constexpr long kMaxLoopsPerUpdate = 16;
// Handlers that keep causing events (an end handler re-setting on every start) are cut off.
constexpr int kMaxEventsPerUpdate = 1000;

}  // namespace

void TrackEntry::SetTrackTime(float seconds) {
  m_TrackTime = seconds > 0 ? seconds : 0;
  // Moving a one-shot clip back before its end lets it complete again: with a duration of 2, going
  // from 2.5 to 1 clears the flag.
  if (m_Loop == LoopMode::Once && m_TrackTime < duration()) m_Completed = false;
  ++*m_Version;
}

float TrackEntry::animationTime() const {
  float d = duration();
  if (d <= 0) return 0;
  // A looping clip of length 2 at track time 5 shows 1, and at exactly 4 it shows 0, not its last
  // frame.
  if (m_Loop == LoopMode::Loop) return std::fmod(m_TrackTime, d);
  return std::min(m_TrackTime, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
  assert(m_Data && "AnimationState needs data (an empty SkeletonData has no animations)");
  defaultMix = m_Data->defaultMix;
  m_Scratch.resize(kMaxMixDepth + 1);
}

AnimationState::~AnimationState() = default;

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, LoopMode loop) {
  const Animation* animation = m_Data->FindAnimation(name);
  if (!animation) {
    log::Error("Skeleton {}: no animation \"{}\" (track {} keeps what it plays)", m_Data->source, name, track);
    return nullptr;
  }
  if (track < 0 || track >= kMaxTracks) {
    log::Error("Skeleton {}: track {} for \"{}\" is outside 0..{}", m_Data->source, track, name, kMaxTracks - 1);
    return nullptr;
  }
  // Skipped track numbers get null entries, so code walking the tracks has to test for null.
  if (m_Tracks.size() <= size_t(track)) m_Tracks.resize(size_t(track) + 1);
  // The constructor is private to TrackEntry and its friend, which rules out std::make_unique.
  std::unique_ptr<TrackEntry> entry(new TrackEntry(animation, track, loop, &m_Version));
  std::unique_ptr<TrackEntry> old = std::move(m_Tracks[size_t(track)]);
  if (old) {
    // What the old entry was waiting to end for ends now; the old one waits for the new.
    for (AnimationEvent& e : old->m_WaitingEnds) m_Queue.push_back(std::move(e));
    old->m_WaitingEnds.clear();
    AnimationEvent end;
    end.type = AnimationEventType::End;
    end.track = track;
    end.animation = old->animationName();
    end.loop = old->loop();
    entry->m_WaitingEnds.push_back(std::move(end));
    float mix = MixFor(old->animationName(), name);
    if (mix > 0) {
      entry->m_MixDuration = mix;
      // An undrawn entry was never seen, so the fade starts from whatever it was itself fading
      // from, or from nothing.
      entry->m_MixingFrom = old->m_Drawn ? std::move(old) : std::move(old->m_MixingFrom);
      // Depth 1 is the entry directly below the new one. The entry at depth 3 loses everything
      // under it, so at most three fading entries remain.
      size_t depth = 1;
      for (TrackEntry* e = entry->m_MixingFrom.get(); e; e = e->m_MixingFrom.get(), ++depth)
        if (depth >= kMaxMixDepth) e->m_MixingFrom.reset();
    }
  }
  // The track owns the entry. The returned pointer stays valid until the entry is cleared, or
  // replaced and no longer needed for a fade.
  TrackEntry* raw = entry.get();
  m_Tracks[size_t(track)] = std::move(entry);
  ++m_Version;
  Queue(AnimationEventType::Start, *raw);
  return raw;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || size_t(track) >= m_Tracks.size() || !m_Tracks[size_t(track)]) return;
  std::unique_ptr<TrackEntry> old = std::move(m_Tracks[size_t(track)]);
  // Ends inherited from earlier entries go out before this entry's own, keeping the order in which
  // they were replaced.
  for (AnimationEvent& e : old->m_WaitingEnds) m_Queue.push_back(std::move(e));
  Queue(AnimationEventType::End, *old);
  ++m_Version;
}

void AnimationState::ClearTracks() {
  for (size_t t = 0; t < m_Tracks.size(); ++t) ClearTrack(int(t));
}

TrackEntry* AnimationState::current(int track) const {
  if (track < 0 || size_t(track) >= m_Tracks.size()) return nullptr;
  return m_Tracks[size_t(track)].get();
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
  // Pairs have a direction: a time from "walk" to "run" says nothing about the way back. A stored
  // 0 means a hard cut and still overrides the file's pair.
  m_Mixes[{std::string(from), std::string(to)}] = std::max(0.0f, seconds);
}

float AnimationState::MixFor(std::string_view from, std::string_view to) const {
  std::pair<std::string, std::string> key{std::string(from), std::string(to)};
  if (auto it = m_Mixes.find(key); it != m_Mixes.end()) return it->second;
  if (auto it = m_Data->mixes.find(key); it != m_Data->mixes.end()) return it->second;
  return defaultMix;
}

// ---- time ----

void AnimationState::AdvanceMixes(TrackEntry& entry, float delta) {
  // Walks from the current entry down the chain. Each fade runs at the time scale of the entry
  // fading in, so an entry with scale 0 also holds its fade.
  for (TrackEntry* to = &entry; TrackEntry* from = to->m_MixingFrom.get(); to = from) {
    from->m_TrackTime += delta * from->m_TimeScale;
    to->m_MixTime += delta * to->m_TimeScale;
    if (to->m_MixTime >= to->m_MixDuration) {
      // This frees the whole chain below, including from, so the loop has to stop here.
      to->m_MixingFrom.reset();
      break;
    }
  }
}

void AnimationState::Update(float delta) {
  // Time never runs backwards; a negative step counts as 0, and the version then stays the same.
  float d = std::max(0.0f, delta * timeScale);
  if (d > 0) ++m_Version;
  for (auto& slot : m_Tracks) {
    TrackEntry* entry = slot.get();
    if (!entry) continue;
    AdvanceMixes(*entry, d);
    float from = entry->m_TrackTime;
    entry->m_TrackTime += d * entry->m_TimeScale;
    QueueClipEvents(*entry, from, entry->m_TrackTime);
  }
  // Delivery waits until the loop is over, because a handler may call SetAnimation, which can
  // resize m_Tracks or replace an entry in use.
  Drain();
}

void AnimationState::QueueClipEvents(TrackEntry& entry, float from, float to) {
  float d = entry.duration();
  if (d <= 0) {  // a clip of no length completes on its first Update
    if (!entry.m_Completed) {
      QueueKeyEvents(entry, 0, 0, true);
      QueueComplete(entry);
    }
    return;
  }
  if (entry.loop() == LoopMode::Once) {
    QueueKeyEvents(entry, from, std::min(to, d), to >= d && from < d);
    if (!entry.m_Completed && to >= d) QueueComplete(entry);
    return;
  }
  // Splits the step into one pass per loop. For a duration of 1 and a step from 0.9 to 2.3 the
  // passes cover 0.9 to 1, 0 to 1 and 0 to 0.3, and the first two each complete.
  long first = long(std::floor(from / d)), last = long(std::floor(to / d));
  // When a step wraps more often than the limit, the earliest loops are skipped and the latest
  // kept.
  first = std::max(first, last - kMaxLoopsPerUpdate);
  for (long c = first; c <= last; ++c) {
    float start = float(c) * d;
    float lo = std::max(from, start) - start, hi = std::min(to, start + d) - start;
    bool wraps = c < last;
    QueueKeyEvents(entry, lo, hi, wraps);
    if (wraps) QueueComplete(entry);
  }
}

void AnimationState::QueueKeyEvents(const TrackEntry& entry, float lo, float hi, bool includeHi) {
  for (const EventKey& key : entry.animation().events) {
    // A pass that reached the clip's end also fires the keys at (or past) the end.
    if (key.time < lo || (key.time >= hi && !includeHi)) continue;
    AnimationEvent e;
    e.type = AnimationEventType::Event;
    e.track = entry.track();
    e.animation = entry.animationName();
    e.loop = entry.loop();
    e.name = key.name;
    e.intValue = key.intValue;
    e.floatValue = key.floatValue;
    e.stringValue = key.stringValue;
    e.time = key.time;
    m_Queue.push_back(std::move(e));
  }
}

void AnimationState::QueueComplete(TrackEntry& entry) {
  entry.m_Completed = true;
  Queue(AnimationEventType::Complete, entry);
  // The ends follow the completion and are then cleared, so later loops do not send them again.
  for (AnimationEvent& e : entry.m_WaitingEnds) m_Queue.push_back(std::move(e));
  entry.m_WaitingEnds.clear();
}

void AnimationState::Queue(AnimationEventType type, const TrackEntry& entry) {
  AnimationEvent e;
  e.type = type;
  e.track = entry.track();
  e.animation = entry.animationName();
  e.loop = entry.loop();
  m_Queue.push_back(std::move(e));
}

void AnimationState::Drain() {
  if (m_Draining) return;  // a handler's changes join the round already running
  m_Draining = true;
  int delivered = 0;
  while (!m_Queue.empty()) {
    // The event that trips the limit is still in the queue, so it is counted among the dropped
    // ones.
    if (++delivered > kMaxEventsPerUpdate) {
      log::Error("Skeleton {}: animation handlers keep causing new events; {} dropped this frame", m_Data->source,
                 m_Queue.size());
      m_Queue.clear();
      break;
    }
    // Taken out of the queue before the call, since handlers may add events while it runs.
    AnimationEvent e = std::move(m_Queue.front());
    m_Queue.pop_front();
    switch (e.type) {
      case AnimationEventType::Start: onStart.Invoke(e); break;
      case AnimationEventType::End: onEnd.Invoke(e); break;
      case AnimationEventType::Complete: onComplete.Invoke(e); break;
      case AnimationEventType::Event: onKeyEvent.Invoke(e); break;
    }
  }
  m_Draining = false;
}

// ---- pose ----

void AnimationState::ApplyEntry(TrackEntry& entry, SkeletonPose& pose, size_t depth) {
  if (entry.m_MixingFrom && entry.m_MixDuration > 0 && depth + 1 < m_Scratch.size()) {
    // Each depth has its own scratch pose, as the recursive call would otherwise overwrite the one
    // in use here. Both sides start from the pose of the lower tracks, so what neither clip keys
    // is equal on both.
    SkeletonPose& from = m_Scratch[depth];
    from = pose;
    ApplyEntry(*entry.m_MixingFrom, from, depth + 1);
    entry.animation().Apply(*m_Data, entry.animationTime(), pose);
    // The last argument is the share of the fade that has passed: 0.05 of 0.2 seconds gives 0.25.
    // The test above keeps the divisor from being 0.
    BlendPose(from, pose, entry.m_MixTime / entry.m_MixDuration);
  } else {
    entry.animation().Apply(*m_Data, entry.animationTime(), pose);
  }
}

void AnimationState::Apply(Skeleton& skeleton) {
  // Timelines address bones and slots by index, which only fits a skeleton built from the same
  // data.
  assert(&skeleton.data() == m_Data.get() && "AnimationState::Apply: the skeleton is made from other data");
  skeleton.SetToSetupPose();
  for (auto& slot : m_Tracks) {
    if (!slot) continue;
    ApplyEntry(*slot, skeleton.pose(), 0);
    slot->m_Drawn = true;
  }
}

}  // namespace engine
