#pragma once
// What the thoughts game needs from its window beyond core::Services: the
// display font dialog and the measuring of the thought label, and the font
// list. The window implements it with Qt; tests use a fake.
#include <optional>
#include <string>

#include "activities/thoughts/ThoughtsSettings.h"
#include "core/Color.h"

namespace thoughts {

struct FontChoice {
  DisplayFont font;
  core::Color color = core::kBlack;
};

// A text's size as the thought label takes it, in twips, and the point size
// the font really got (a font without the size asked for keeps another).
struct TextExtent {
  int width = 0;
  int height = 0;
  double pointSize = 0;
};

class ThoughtsPlatform {
 public:
  virtual ~ThoughtsPlatform() = default;

  // The system font dialog with a colour choice, preset; nothing when cancelled.
  virtual std::optional<FontChoice> chooseDisplayFont(const FontChoice& initial) = 0;
  // The thought label's size when it holds `text` in `font`.
  virtual TextExtent measureThought(const std::string& text, const DisplayFont& font) = 0;
  // The window's own font, and whether the desktop has a font of a name.
  virtual std::string windowFontName() = 0;
  virtual bool hasFont(const std::string& name) = 0;
};

}  // namespace thoughts
