#include "app/ClosedWindowMemory.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void releaseClosedWindowMemory() {
  // The main window draws its few faces again at its next paint.
  QPixmapCache::clear();
#if defined(__GLIBC__)
  // A closed window frees thousands of small blocks in between blocks still
  // in use; glibc returns only free memory at the top of its heap by itself.
  // malloc_trim also hands back the whole free pages in between (about
  // 0.5 MB after all windows had been opened), for about a millisecond of
  // CPU time once per window closed.
  malloc_trim(0);
#endif
}

}  // namespace app
