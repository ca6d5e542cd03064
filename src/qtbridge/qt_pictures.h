// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window takes from Qt: Qt's picture reader for the kinds of picture the core does not
// read itself, and the paper doll as a QImage laid over the core's own pixels.
#include <QImage>
#include <cstddef>

#include "pictures/image.h"
#include "pictures/paper_doll.h"

namespace vsc {

// Any picture Qt can read, into the core's picture; false when Qt cannot read it either.
bool qtPictureDecoder(const unsigned char* data, size_t size, Image& into);

// The picture as a QImage over the same pixels, without a copy. It is valid while the picture
// is neither changed nor destroyed: take it afresh for every paint.
QImage asQImage(const Image& picture);
inline QImage dollImage(const PaperDoll& doll) { return asQImage(doll.image()); }

} // namespace vsc
