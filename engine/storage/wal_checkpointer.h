// Copies the settings store's write-ahead log into the database file from a thread with its
// own connection, so that no setter on the main thread ever pays for a checkpoint (~10 ms).
// Passive checkpoints never hold up a writer, but under steady writing they never catch up
// either, and the log only grows: once it holds more than `restartFrames` frames, the
// thread follows with a RESTART checkpoint (a few milliseconds holding the write lock), so
// the next write starts the log from its beginning again and its size stays bounded.
// While that runs, `restarting()` holds, and the store's writes give up instead of waiting.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class WalCheckpointer {
 public:
  struct Options {
    int writesPerCheckpoint = 128;                 // checkpoint early after this many writes
    std::chrono::milliseconds interval{2000};       // and otherwise this often, if anything was written
    int restartFrames = 128;                        // a longer log (~0.5 MiB) is restarted
  };

  explicit WalCheckpointer(const std::filesystem::path& file);
  WalCheckpointer(const std::filesystem::path& file, Options options);
  // Stops and joins the thread. The last, complete checkpoint is the store's, at close.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Called by the store after each committed write (main thread; no lock taken).
  void NoteWrite();

  // Checkpoints completed so far, and how many log frames the last one had copied in all.
  int checkpointsDone() const { return m_CheckpointsDone.load(); }
  int lastCheckpointedFrames() const { return m_LastCheckpointedFrames.load(); }
  int restartsDone() const { return m_RestartsDone.load(); }
  // True while a restarting checkpoint holds the write lock.
  const std::atomic<bool>& restarting() const { return m_Restarting; }

 private:
  void Run();

  std::filesystem::path m_File;
  Options m_Options;
  std::atomic<int> m_WritesSinceCheckpoint{0};
  std::atomic<int> m_CheckpointsDone{0};
  std::atomic<int> m_LastCheckpointedFrames{0};
  std::atomic<int> m_RestartsDone{0};
  std::atomic<bool> m_Restarting{false};
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  bool m_Stop = false;  // guarded by m_Mutex
  std::thread m_Thread;  // last: starts once everything above exists
};

}  // namespace engine
