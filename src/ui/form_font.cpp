// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_font.h"

namespace vsc::ui {

// Builds the font anew on each call; the families are tried in order, so the later ones are
// fallbacks.
QFont formFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStretch(QFont::Condensed);
    font.setPixelSize(11);
    return font;
}

} // namespace vsc::ui
