// Copies the service database's write-ahead log into the file from a thread with its own
// connection. Left to SQLite, the checkpoint runs inside whichever report's commit crosses
// the log's size limit and costs that request 10 ms or more.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace chatgame::server {

class WalCheckpointer {
 public:
  struct Options {
    int writesPerCheckpoint = 500;                 // early after this many commits
    std::chrono::milliseconds interval{1000};       // else this often, when anything was written
  };

  WalCheckpointer(std::filesystem::path file, Options options);
  ~WalCheckpointer();  // stops and joins
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // After each commit of the serving connection (any thread; no lock taken).
  void NoteWrite();
  int checkpointsDone() const { return m_CheckpointsDone.load(); }

 private:
  void Run();

  std::filesystem::path m_File;
  Options m_Options;
  std::atomic<int> m_WritesSinceCheckpoint{0};
  std::atomic<int> m_CheckpointsDone{0};
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  bool m_Stop = false;  // guarded by m_Mutex
  std::thread m_Thread;  // last: starts once everything above exists
};

}  // namespace chatgame::server
