#pragma once
// How far a long piece of work (reading a large calendar file) has come, and
// whether the user asked to stop it. The work may run on another thread than
// the window that shows its progress, so both values are atomic.
#include <algorithm>
#include <atomic>

namespace planner {

class WorkProgress {
 public:
  static constexpr int kWhole = 1000;

  virtual ~WorkProgress() = default;

  // The work has reached `part` of kWhole; progress never goes back.
  virtual void reach(int part) {
    part = std::clamp(part, 0, kWhole);
    int seen = reached_.load();
    while (part > seen && !reached_.compare_exchange_weak(seen, part)) {
    }
  }
  int reached() const { return reached_.load(); }

  void requestStop() { stop_.store(true); }
  bool stopRequested() const { return stop_.load(); }

 private:
  std::atomic<int> reached_{0};
  std::atomic<bool> stop_{false};
};

// Progress through one stage of a larger piece of work: `done` of `total`
// steps of the stage maps onto the parts from `from` to `to`.
inline void reachStep(WorkProgress* progress, int from, int to, long long done, long long total) {
  if (progress == nullptr || total <= 0) return;
  progress->reach(from + static_cast<int>((to - from) * std::min(done, total) / total));
}

inline bool stopRequested(const WorkProgress* progress) { return progress != nullptr && progress->stopRequested(); }

}  // namespace planner
