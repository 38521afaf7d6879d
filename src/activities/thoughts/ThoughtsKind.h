#pragma once

namespace thoughts {

// The window opens as one of two kinds, each with its own file, panels and
// settings; the launch row says which.
enum class ThoughtsKind { General, Humorous };

}  // namespace thoughts
