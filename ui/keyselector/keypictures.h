#pragma once

#include <QIcon>
#include <QPixmap>

// The Key Selector's pictures, drawn once at first use.
namespace KeyPictures {

// The key cap: a dark grey shaded strip of 250 x 20 whose right and bottom
// edges are the cap's skirt, so a button anchoring it at its bottom-right
// corner shows a whole cap of its own width.
const QPixmap &keyCap();

// The same cap, 68 x 50, for the two tall keys of the number pad.
const QPixmap &tallKeyCap();

// The window icon: a small key cap.
const QIcon &icon();

} // namespace KeyPictures
