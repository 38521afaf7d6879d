#!/usr/bin/env python3
"""Draw the application icon at the small sizes a desktop shows it: in menus,
panels, docks and window lists (16, 24, 32 and 64 pixels).

They go to packaging/icons/quillora-<size>.png, beside the 256-pixel icon,
and are installed under the desktop id like the other sizes.  The drawing is
make_pictures.py's own icon motif on its round badge, rasterised at each size
(not scaled down from a larger PNG), so every size matches the others.
Standard library only; every run writes the same bytes.

Usage: python3 tools/make_desktop_icons.py [out-dir]   (default: packaging/icons/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import motif  # noqa: E402

SIZES = (16, 24, 32, 64)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'packaging', 'icons')
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(out, 'quillora-%d.png' % size), 'wb') as f:
            f.write(motif(size, badge=True).png_bytes())


if __name__ == '__main__':
    main()
