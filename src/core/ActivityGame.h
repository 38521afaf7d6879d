#pragma once
// The one contract between an activity's game object and its window.
//
// A game object holds an activity's rules, content and state and runs without
// a window: every message box, sound, pause, colour choice, the clock and the
// random source go through core::Services, handed to its constructor. It
// never includes a Qt or window header.
//
// View. The game keeps a plain struct of everything its window shows (texts,
// colours, visibility, enabled and ticked states, where the keyboard focus
// belongs). Nothing that decides behaviour lives only in a widget: the window
// reads the view and never reads its own controls back.
//
// Publishing. The screen must show the game's state before anything that
// waits (a message box, a question, a pause, a sound) and once at the end of
// every operation. The game waits only through the helpers below (ask, say,
// pause, wait, beep, play), which publish first, so no game publishes by hand
// before a wait; operation() publishes at the end. The window subscribes once
// and renders the whole view each time, so rendering must be idempotent and
// cheap.
//
// Open. open() is the window's load: it reads the activity's content and
// settings. It returns false, after telling the user why, when the activity
// cannot be used; the window then closes without being shown.
//
// Operations. Each command the window hands over (a click, a key, a menu
// item, a timer tick) is one operation; a game runs it inside operation().
// While one is running, operationRunning() is true and every further command
// is ignored: input made during a pause, a sound or an animation is held by
// the event loop (it excludes user input) and reaches the program either
// inside the same operation, where it is ignored, or after it, where it is
// handled normally. So no game keeps a queue of its own.
//
// Focus. A view that moves the keyboard focus carries a FocusRequest; the
// game calls requestFocus(view_.focus, target) and the window moves the
// focus once per new request.
//
// Exit. confirmExit() asks the activity's save questions (a changed panel
// colour, unsaved text) and writes what the user agreed to. The window calls
// it once when it closes through Exit or Esc, and on the close box only where
// the activity asks there too. It returns false when the user cancelled the
// exit (the window then stays open).
#include <functional>
#include <string>
#include <utility>

#include "core/AnswerSound.h"
#include "core/Pause.h"
#include "core/ProgramState.h"
#include "core/Services.h"

namespace core {

// What the activity window sees of any game.
class Activity {
 public:
  virtual ~Activity() = default;

  virtual bool open() = 0;
  virtual bool confirmExit() = 0;

  bool operationRunning() const { return operationDepth_ > 0; }

 protected:
  Activity() = default;
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;

  // Runs `body` as one operation and publishes at its end. A command that
  // arrives while another operation runs is ignored (see above); returns
  // whether `body` ran.
  template <class Body>
  bool operation(Body&& body) {
    if (operationDepth_ > 0) return false;
    Depth depth(operationDepth_);
    std::forward<Body>(body)();
    depth.release();
    publish();
    return true;
  }

  virtual void publish() = 0;

 private:
  // Keeps the depth right even when an operation ends by an exception.
  class Depth {
   public:
    explicit Depth(int& depth) : depth_(&depth) { ++*depth_; }
    ~Depth() { release(); }
    void release() {
      if (depth_ != nullptr) --*depth_;
      depth_ = nullptr;
    }

   private:
    int* depth_;
  };

  int operationDepth_ = 0;
};

// Where the game wants the keyboard focus; `serial` grows with each request,
// so the window moves the focus once per request and not at every render.
template <class Target>
struct FocusRequest {
  Target target{};
  int serial = 0;
  bool operator==(const FocusRequest&) const = default;
};

// The cues a game plays for an answer.
enum class AnswerCue { Correct, Incorrect };

// The base every game derives from: the view, its subscriber, publish() and
// the waits that show the view first.
template <class View>
class ActivityGame : public Activity {
 public:
  using Subscriber = std::function<void(const View&)>;

  void subscribe(Subscriber subscriber) { subscriber_ = std::move(subscriber); }
  const View& view() const { return view_; }

 protected:
  explicit ActivityGame(Services& services) : services_(services) {}

  void publish() override {
    if (subscriber_) subscriber_(view_);
  }

  // A message box or question, over the current view.
  Answer ask(MessageIcon icon, MessageButtons buttons, const std::string& title, const std::string& text,
             Answer defaultButton = Answer::Ok) {
    publish();
    return services_.ask(icon, buttons, title, text, defaultButton);
  }
  // A message with one OK button.
  void say(MessageIcon icon, const std::string& title, const std::string& text) {
    ask(icon, MessageButtons::Ok, title, text, Answer::Ok);
  }
  // The one- or two-second pause (see core/Pause.h).
  void pause(int seconds) {
    publish();
    services_.waitUntil(pauseEnd(services_.now(), seconds));
  }
  // A short wait, as for one step of an animation.
  void wait(int milliseconds) {
    publish();
    waitMilliseconds(services_, milliseconds);
  }
  void beep() {
    publish();
    services_.beep();
  }
  // The correct or incorrect answer's sound, as the saved settings say.
  void play(AnswerCue cue, const ProgramState& state) {
    publish();
    if (cue == AnswerCue::Correct) {
      playCorrectSound(services_, state);
    } else {
      playIncorrectSound(services_, state);
    }
  }
  // A WAV file of the data directory; false when it cannot be played.
  bool play(const std::string& wavFileName) {
    publish();
    return services_.playWavAndWait(wavFileName);
  }

  template <class Target>
  static void requestFocus(FocusRequest<Target>& request, Target target) {
    request.target = target;
    ++request.serial;
  }

  Services& services_;
  View view_;

 private:
  Subscriber subscriber_;
};

}  // namespace core
