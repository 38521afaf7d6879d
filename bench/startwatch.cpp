// startwatch: times one start of a desktop program on a given X display.
//
//   startwatch [options] -- COMMAND [ARGS...]
//
// Runs COMMAND with a fresh HOME (also XDG_RUNTIME_DIR) and a fresh
// QUILLORA_DATA_DIR, both in a new temporary folder that is removed
// afterwards, and prints key=value lines on stdout:
//   map_ms          exec -> first top-level window of the program mapped
//   paint_ms        exec -> first pixels drawn into that window (XDamage)
//   cpu_map_ms      CPU the program used up to the map
//   rss_map_kb, hwm_map_kb          VmRSS / VmHWM at the map
//   rss_settled_kb, hwm_settled_kb  the same SETTLE seconds after the map
//   idle_cpu_ms     CPU used in the IDLE seconds after that (all threads)
//   idle_wakeups    context switches of all its threads in those seconds
//   idle_repaints   damage notifications on the window in those seconds
//   settle_repaints damage notifications after the first one, up to the
//                   settled sample (repaints the start-up itself causes)
//   exec_epoch, paint_epoch, settled_epoch   wall-clock times (s) of exec,
//                   first paint and the settled sample, to line up with a
//                   trace taken with timestamps
//   close           wm_delete | sigterm | sigkill | exited_early | no_window
// "The program" is the process whose _NET_WM_PID the window carries: COMMAND
// itself or one of its descendants (so a tracer may wrap the program).
//
// Options:
//   --timeout S    give up waiting for a window after S seconds (default 60)
//   --settle S     seconds from the map to the settled memory sample (default 2)
//   --idle S       seconds of the idle check after that (default 3)
//   --data-dir D   use folder D as QUILLORA_DATA_DIR (kept afterwards)
//
// Everything waits on events (X connection, the child's pidfd, a signalfd)
// with the next deadline as the poll timeout, so the timer itself uses no
// CPU while it waits and does not slow the program it measures.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double monotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double epochSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

// CPU time of the whole process (all threads, also ended ones), in ms.
double processCpuMs(pid_t pid) {
  clockid_t clock;
  timespec ts{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return -1;
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A "Key:   123 kB" line of /proc/PID/status, or -1.
long statusValue(pid_t pid, const char* key) {
  char path[64];
  char line[256];
  snprintf(path, sizeof path, "/proc/%d/status", pid);
  FILE* f = fopen(path, "r");
  if (f == nullptr) return -1;
  long value = -1;
  size_t keyLength = strlen(key);
  while (fgets(line, sizeof line, f) != nullptr) {
    if (strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
      value = atol(line + keyLength + 1);
      break;
    }
  }
  fclose(f);
  return value;
}

// Context switches of all threads: each one is a wake-up of some thread.
long contextSwitches(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", pid);
  DIR* dir = opendir(path);
  if (dir == nullptr) return -1;
  long total = 0;
  while (dirent* entry = readdir(dir)) {
    int tid = atoi(entry->d_name);
    if (tid <= 0) continue;
    char taskStatus[96];
    snprintf(taskStatus, sizeof taskStatus, "/proc/%d/task/%d/status", pid, tid);
    FILE* f = fopen(taskStatus, "r");
    if (f == nullptr) continue;
    char line[256];
    while (fgets(line, sizeof line, f) != nullptr) {
      if (strncmp(line, "voluntary_ctxt_switches:", 24) == 0 ||
          strncmp(line, "nonvoluntary_ctxt_switches:", 27) == 0) {
        total += atol(strchr(line, ':') + 1);
      }
    }
    fclose(f);
  }
  closedir(dir);
  return total;
}

pid_t parentOf(pid_t pid) {
  char path[64];
  char buffer[512];
  snprintf(path, sizeof path, "/proc/%d/stat", pid);
  FILE* f = fopen(path, "r");
  if (f == nullptr) return -1;
  size_t n = fread(buffer, 1, sizeof buffer - 1, f);
  fclose(f);
  buffer[n] = '\0';
  char* afterName = strrchr(buffer, ')');  // the name may hold spaces and brackets
  int parent = -1;
  if (afterName == nullptr || sscanf(afterName + 2, "%*c %d", &parent) != 1) return -1;
  return parent;
}

bool isSelfOrDescendant(pid_t pid, pid_t ancestor) {
  for (int depth = 0; pid > 1 && depth < 64; ++depth) {
    if (pid == ancestor) return true;
    pid = parentOf(pid);
  }
  return false;
}

long windowPid(Display* display, Window window, Atom pidAtom) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && count == 1 && format == 32) {
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return pid;
}

std::string windowTitle(Display* display, Window window) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 64, False,
                         XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return title;
}

// Windows vanish while we look at them; that is not an error here.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

int removeEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

std::string makeTempFolder() {
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : P_tmpdir) + "/startwatch.XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return {};
  return buffer.data();
}

// We are a child subreaper: whatever the program left running (helpers it
// started) ends up as our child. Signal each by its own PID and reap it.
void endLeftovers() {
  pid_t self = getpid();
  for (int round = 0; round < 6; ++round) {
    bool found = false;
    DIR* proc = opendir("/proc");
    while (proc != nullptr) {
      dirent* entry = readdir(proc);
      if (entry == nullptr) break;
      pid_t pid = atoi(entry->d_name);
      if (pid > 0 && parentOf(pid) == self) {
        found = true;
        fprintf(stderr, "startwatch: ending leftover process %d\n", pid);
        kill(pid, round < 4 ? SIGTERM : SIGKILL);
      }
    }
    if (proc != nullptr) closedir(proc);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (!found) return;
    usleep(100000);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
}

struct Options {
  double timeoutS = 60;
  double settleS = 2;
  double idleS = 3;
  std::string dataDir;
  char** command = nullptr;
};

bool parseOptions(int argc, char** argv, Options& options) {
  int i = 1;
  for (; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--") {
      ++i;
      break;
    } else if (arg == "--timeout" && hasValue) {
      options.timeoutS = atof(argv[++i]);
    } else if (arg == "--settle" && hasValue) {
      options.settleS = atof(argv[++i]);
    } else if (arg == "--idle" && hasValue) {
      options.idleS = atof(argv[++i]);
    } else if (arg == "--data-dir" && hasValue) {
      options.dataDir = argv[++i];
    } else {
      return false;
    }
  }
  if (i >= argc) return false;
  options.command = argv + i;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    fprintf(stderr,
            "usage: startwatch [--timeout S] [--settle S] [--idle S] [--data-dir DIR] -- COMMAND [ARGS...]\n"
            "  DISPLAY must name the X display to watch.\n");
    return 2;
  }

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    fprintf(stderr, "startwatch: cannot open display '%s'\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
    return 2;
  }
  XSetErrorHandler(ignoreXErrors);
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    fprintf(stderr, "startwatch: the display has no DAMAGE extension\n");
    return 2;
  }
  Window root = DefaultRootWindow(display);
  Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom protocolsAtom = XInternAtom(display, "WM_PROTOCOLS", False);
  Atom deleteAtom = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  std::string home = makeTempFolder();
  if (home.empty()) {
    perror("startwatch: temporary folder");
    return 2;
  }
  chmod(home.c_str(), 0700);
  std::string dataDir = options.dataDir.empty() ? home + "/data" : options.dataDir;

  // SIGCHLD, SIGINT and SIGTERM arrive through a signalfd, not handlers.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigprocmask(SIG_BLOCK, &signals, nullptr);
  int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
  prctl(PR_SET_CHILD_SUBREAPER, 1);

  double execEpoch = epochSeconds();
  double t0 = monotonicMs();
  pid_t child = fork();
  if (child < 0) {
    perror("startwatch: fork");
    return 2;
  }
  if (child == 0) {
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    close(ConnectionNumber(display));
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("QUILLORA_DATA_DIR", dataDir.c_str(), 1);
    execvp(options.command[0], options.command);
    fprintf(stderr, "startwatch: cannot run %s: %s\n", options.command[0], strerror(errno));
    _exit(127);
  }
  // A pidfd becomes readable when the child ends (glibc's wrapper lacks C++ linkage in some versions).
  int childFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));

  std::vector<Damage> damages;
  Window target = 0;
  pid_t program = -1;  // the process that owns the window
  double tMap = -1, tPaint = -1, paintEpoch = -1;
  double cpuMap = -1, cpuSettled = -1, cpuIdleEnd = -1;
  long rssMap = -1, hwmMap = -1, rssSettled = -1, hwmSettled = -1;
  long switchesSettled = -1, switchesIdleEnd = -1;
  int settleRepaints = 0, idleRepaints = 0, width = 0, height = 0;
  bool settled = false, idleDone = false, exited = false, interrupted = false;
  int status = 0;

  while (!idleDone && !exited && !interrupted) {
    // Next deadline: the window's time-out, then the settle point, then the idle end.
    double now = monotonicMs();
    double deadline = tMap < 0        ? t0 + options.timeoutS * 1e3
                      : !settled      ? tMap + options.settleS * 1e3
                                      : tMap + (options.settleS + options.idleS) * 1e3;
    if (now >= deadline) {
      if (tMap < 0) break;  // no window in time
      if (!settled) {
        rssSettled = statusValue(program, "VmRSS");
        hwmSettled = statusValue(program, "VmHWM");
        cpuSettled = processCpuMs(program);
        switchesSettled = contextSwitches(program);
        settled = true;
      } else {
        cpuIdleEnd = processCpuMs(program);
        switchesIdleEnd = contextSwitches(program);
        idleDone = true;
      }
      continue;
    }
    if (XPending(display) == 0) {
      pollfd fds[3] = {{ConnectionNumber(display), POLLIN, 0}, {childFd, POLLIN, 0}, {signalFd, POLLIN, 0}};
      int wait = static_cast<int>(deadline - now) + 1;
      if (poll(fds, 3, wait) < 0 && errno != EINTR) break;
      if (fds[1].revents != 0 && waitpid(child, &status, WNOHANG) == child) exited = true;
      if (fds[2].revents != 0) interrupted = true;
    }
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      double t = monotonicMs();
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        // Watch every new top-level window before it can draw anything.
        damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
      } else if (event.type == MapNotify && event.xmap.event == root && target == 0 &&
                 !event.xmap.override_redirect) {
        long pid = windowPid(display, event.xmap.window, pidAtom);
        if (pid > 0 && isSelfOrDescendant(static_cast<pid_t>(pid), child)) {
          tMap = t;
          target = event.xmap.window;
          program = static_cast<pid_t>(pid);
          cpuMap = processCpuMs(program);
          rssMap = statusValue(program, "VmRSS");
          hwmMap = statusValue(program, "VmHWM");
          XWindowAttributes attributes;
          if (XGetWindowAttributes(display, target, &attributes)) {
            width = attributes.width;
            height = attributes.height;
          }
        }
      } else if (event.type == damageEvent + XDamageNotify) {
        auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
        XDamageSubtract(display, damage->damage, None, None);
        if (target != 0 && damage->drawable == target) {
          if (tPaint < 0) {
            tPaint = t;
            paintEpoch = execEpoch + (t - t0) / 1e3;
          } else if (!settled) {
            ++settleRepaints;
          } else {
            ++idleRepaints;
          }
        }
      }
    }
  }

  // Close the program the way a window manager asks, then less politely.
  std::string title = target != 0 && !exited ? windowTitle(display, target) : "";
  const char* how = exited ? "exited_early" : interrupted ? "interrupted" : "no_window";
  auto waitForExit = [&](int ms) {
    pollfd fd{childFd, POLLIN, 0};
    if (poll(&fd, 1, ms) > 0 && waitpid(child, &status, 0) == child) exited = true;
  };
  if (!exited && target != 0) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = target;
    message.xclient.message_type = protocolsAtom;
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(deleteAtom);
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, target, False, NoEventMask, &message);
    XFlush(display);
    how = "wm_delete";
    waitForExit(3000);
  }
  if (!exited) {
    if (target != 0) how = "sigterm";
    kill(child, SIGTERM);
    waitForExit(3000);
  }
  if (!exited) {
    if (target != 0) how = "sigkill";
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  for (Damage damage : damages) XDamageDestroy(display, damage);
  XCloseDisplay(display);
  endLeftovers();
  nftw(home.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);

  printf("map_ms=%.1f\n", tMap >= 0 ? tMap - t0 : -1.0);
  printf("paint_ms=%.1f\n", tPaint >= 0 ? tPaint - t0 : -1.0);
  printf("cpu_map_ms=%.1f\n", cpuMap);
  printf("rss_map_kb=%ld\nhwm_map_kb=%ld\n", rssMap, hwmMap);
  printf("rss_settled_kb=%ld\nhwm_settled_kb=%ld\n", rssSettled, hwmSettled);
  printf("idle_cpu_ms=%.2f\n", cpuIdleEnd >= 0 && cpuSettled >= 0 ? cpuIdleEnd - cpuSettled : -1.0);
  printf("idle_wakeups=%ld\n", switchesIdleEnd >= 0 && switchesSettled >= 0 ? switchesIdleEnd - switchesSettled : -1);
  printf("settle_repaints=%d\n", settled ? settleRepaints : -1);
  printf("idle_repaints=%d\n", idleDone ? idleRepaints : -1);
  printf("exec_epoch=%.6f\npaint_epoch=%.6f\n", execEpoch, paintEpoch);
  printf("settled_epoch=%.6f\n", tMap >= 0 ? execEpoch + (tMap - t0) / 1e3 + options.settleS : -1.0);
  printf("window=%dx%d\ntitle=%s\n", width, height, title.c_str());
  printf("close=%s\n", how);
  printf("exit_status=%d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return tMap >= 0 ? 0 : 1;
}
