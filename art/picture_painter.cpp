// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/picture_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "catalogue/item.h"

namespace vsc::art {

namespace {

// Paints the 32 x 32 item icons and the paper doll whose cells frame the items. For an icon, the
// caller gets a Family from familyOf and passes it to drawIcon, which asks tintOf for colours,
// runs that family's painter on a transparent canvas, adds a sparkle if the tint glows and sends
// the result through flatten. The output has no alpha channel: magenta marks the transparent
// pixels. cellColour ties the two halves together, because flatten blends icon edges into the same
// colour that drawPaperDoll puts inside its cells.
constexpr QRgb kMagenta = 0xFFFF00FF;

// tolower is undefined for negative values other than EOF, so each char goes through unsigned char
// first.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// A plain substring search, not a whole-word one: "top" is also found in "stopper". The search is
// case-sensitive and the words in this file are lower case, so name must have been through lower
// first.
bool has(const std::string& name, std::string_view word) { return name.find(word) != std::string::npos; }

// The colours are written without an alpha byte; tintOf reads them with QColor::fromRgb, which
// ignores alpha and makes them opaque.
struct TintRow {
    std::string_view word;
    QRgb base;
    QRgb accent;
    // Makes drawIcon add a sparkle in the top right corner.
    bool glows;
    bool metal; // a metal for bands and chains; otherwise a gem or a cloth
};

// The first word found in the item's name decides; the sets and the named weapons come first,
// then the tiers from the top down, then cloths and gems.
constexpr TintRow kTints[] = {
    {"sigrium", 0x96142D, 0xFF5070, true, true},
    {"a-vend", 0x32AA5F, 0xBEFFC8, true, true},
    {"c-vend", 0x3769D7, 0xAAD2FF, true, true},
    {"e-vend", 0x9646C8, 0xEBB4FF, true, true},
    {"chrysaor", 0xEBC85A, 0xFFFAC8, true, true},
    {"spadona", 0x5AC8E6, 0xDCFAFF, true, true},
    {"impaler", 0x781E28, 0xFF5A3C, true, true},
    {"ransieur", 0x3C50C8, 0xA0E6FF, true, true},
    {"azoth", 0x50DCA0, 0xDCFFF0, true, true},
    {"calabolg", 0xDC5028, 0xFFDC78, true, true},
    {"prismatic", 0xC878E6, 0x78F0FF, true, true},
    {"typhinic", 0x2896AA, 0xC8FFFA, true, true},
    {"sacrifice", 0x6E141E, 0xFF3C3C, true, true},
    {"randiour", 0xE6E6FA, 0x9678FF, true, true},
    {"eclipse", 0x3C3250, 0xFFC850, true, true},
    {"nova", 0xFFEB96, 0xFFFFFF, true, true},
    {"dragon", 0xB9281E, 0xFFC83C, false, true},
    {"moon", 0xC4C8E6, 0xFAFAD2, true, true},
    {"sun", 0xFA961E, 0xFFE678, true, true},
    {"crystal", 0xAAE6FA, 0xFFFFFF, false, true},
    {"glassteel", 0x96C8D7, 0xE6FAFF, false, true},
    {"mithril", 0x5AC8D2, 0xD2FFFF, false, true},
    {"gold", 0xE8B92D, 0xFFF0A0, false, true},
    {"silver", 0xCDD2DE, 0xFFFFFF, false, true},
    {"steel", 0x8C96A5, 0xDCE1EB, false, true},
    {"iron", 0x69696E, 0xBEBEC8, false, true},
    {"bronze", 0xBE7837, 0xF0BE78, false, true},
    {"leather", 0x87552D, 0xC89664, false, false},
    {"zeus", 0xFAF05A, 0x5A78FA, false, false},
    {"apollo", 0xFAC83C, 0xFFF0B4, false, false},
    {"poseidon", 0x1E78B4, 0x96DCFF, false, false},
    {"posiedon", 0x1E78B4, 0x96DCFF, false, false},
    {"jupiter", 0xC8783C, 0xF0C896, false, false},
    {"venus", 0xFAA0BE, 0xFFE6F0, false, false},
    {"soul", 0x825AC8, 0xDCC8FF, false, false},
    {"aegis", 0x3CA0A0, 0xB4F0F0, false, false},
    {"bloody", 0xAA0A14, 0xFF6464, false, false},
    {"garnet", 0x8C1428, 0xE66478, false, false},
    {"chaos", 0x6E288C, 0xC88CF0, false, false},
    {"redstar", 0xDC3232, 0xFFB4B4, false, false},
    {"bluestar", 0x325ADC, 0xB4C8FF, false, false},
    {"diamond", 0xDCF0FF, 0xFFFFFF, false, false},
    {"pearl", 0xF5F0E6, 0xFFFFFF, false, false},
    {"perl", 0xF5F0E6, 0xFFFFFF, false, false},
    {"spirit", 0x78C8FF, 0xE6F5FF, false, false},
    {"eternity", 0x9664E6, 0xE6D2FF, false, false},
    {"individuality", 0xFA963C, 0xFFDCB4, false, false},
    {"regen", 0x50C864, 0xC8FFC8, false, false},
    {"laser", 0xDC3C3C, 0xFFB4B4, false, true},
    {"plasma", 0x7850FF, 0xD2C8FF, false, true},
    {"ionic", 0x3CC8FF, 0xD2F5FF, false, true},
    {"atomic", 0x78E650, 0xDCFFC8, false, true},
    {"kevlar", 0x505A3C, 0xA0AA82, false, false},
    {"artemis", 0xC8DCF0, 0xFFFFFF, false, true},
    {"sapphire", 0x2850C8, 0xA0B4FF, false, false},
    {"frost", 0xAADCFF, 0xFFFFFF, false, false},
    {"air", 0xDCF0FA, 0xFFFFFF, false, false},
    {"mercury", 0xBEC3CD, 0xFFFFFF, false, true},
    {"silk", 0xEBE1F0, 0xFFFFFF, false, false},
    {"poly", 0x5A8CC8, 0xB4D2F0, false, false},
    {"army", 0x64733C, 0xA0AF78, false, false},
    {"dark", 0x3C3746, 0x8C8296, false, false},
    {"power", 0xC83232, 0xFFA0A0, false, false},
    {"speed", 0xF0C828, 0xFFF0A0, false, false},
    {"defense", 0x506E8C, 0xA0BED2, false, true},
    {"protection", 0x466496, 0xA0B4DC, false, false},
    {"tank", 0x5A965A, 0xB4DCB4, false, false},
    {"tshirt", 0xF0F0F0, 0xFFFFFF, false, false},
    {"blouse", 0xF0C8DC, 0xFFF0F5, false, false},
    {"doublet", 0x963C3C, 0xDC9696, false, false},
    {"oak", 0x96693C, 0xC8A078, false, false},
    {"willow", 0xAA8C5A, 0xD7C396, false, false},
    {"gladiator", 0xAA7850, 0xE6C8A0, false, true},
    {"sports", 0x3C78DC, 0xFFFFFF, false, false},
};

// Light from the top left.
QLinearGradient metalFill(const QColor& c, QPointF from = {4, 4}, QPointF to = {28, 28}) {
    // The default points suit shapes that fill the canvas. Painters that rotate, or that shade
    // across a narrow part, pass their own, because a gradient is measured in the painter's
    // current coordinates. Beyond its two points the end colours simply continue.
    QLinearGradient g(from, to);
    g.setColorAt(0, c.lighter(145));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(150));
    return g;
}

// darker(230) divides the brightness by 2.3, so the line keeps the hue of the shape it surrounds
// instead of being plain black.
QPen outline(const QColor& c, qreal width = 1.2) {
    return QPen(c.darker(230), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Each side is a curve with the centre as its control point, which pulls it inwards: its middle
// lies r / 4 from the centre on both axes, where a straight side would pass at r / 2. The pen and
// brush stay changed afterwards.
void sparkle(QPainter& p, const QColor& c, QPointF at, qreal r) {
    QPainterPath star;
    star.moveTo(at.x(), at.y() - r);
    star.quadTo(at, QPointF(at.x() + r, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() + r));
    star.quadTo(at, QPointF(at.x() - r, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() - r));
    p.setPen(QPen(c.darker(160), 0.6));
    p.setBrush(c);
    p.drawPath(star);
}

// The highlight sits a third of the radius up and to the left, matching the light in metalFill.
// For r = 5 that is about 1.7 each way, with the gradient reaching 7. Like sparkle, it leaves its
// own pen and brush set, so callers draw it last or set theirs again.
void gem(QPainter& p, QPointF centre, qreal r, const QColor& c) {
    QRadialGradient g(centre - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(1, c.darker(140));
    p.setPen(outline(c, 0.9));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
}

// --- One drawing per family, on a 32 x 32 canvas ---

void paintCap(QPainter& p, const Tint& t, const std::string& name) {
    // The curve reaches only three quarters of the way to its control points, so the dome's top is
    // at y = 9.75, not 6.
    QPainterPath dome;
    dome.moveTo(5, 21);
    dome.cubicTo(5, 6, 27, 6, 27, 21);
    dome.closeSubpath();
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base));
    p.drawPath(dome);
    p.setBrush(metalFill(t.base.darker(115), {2, 20}, {30, 26}));
    // Painted over the dome so that it hides the flat lower edge at y = 21.
    p.drawRoundedRect(QRectF(2.5, 19.5, 27, 5), 2, 2);
    // Closed helmets get a slit and a crest; other headgear gets a highlight. "dragon" is a
    // material word here, so a name containing it takes the helmet form whatever the piece is
    // called.
    if (has(name, "helmet") || has(name, "basinet") || has(name, "armet") || has(name, "dragon")) {
        p.setPen(QPen(t.base.darker(260), 1.6));
        p.drawLine(QPointF(10, 16), QPointF(22, 16)); // the visor slit
        p.setPen(outline(t.base));
        p.setBrush(t.accent);
        p.drawPolygon(QPolygonF({QPointF(16, 4), QPointF(18, 9), QPointF(14, 9)}));
    } else {
        p.setPen(QPen(t.base.lighter(150), 1));
        // From 60 degrees over another 60, the arc is centred on 90, the top of the dome.
        p.drawArc(QRectF(9, 9, 14, 14), 60 * 16, 60 * 16);
    }
}

void paintNecklace(QPainter& p, const Tint& t, const QColor& metal) {
    p.setBrush(metalFill(metal));
    p.setPen(outline(metal, 0.8));
    // Eleven beads run from 0.05 to 0.95 of a half turn, which is 9 to 171 degrees. The first sits
    // near (4, 8) and the middle one, i = 5, at the bottom at (16, 19).
    for (int i = 0; i <= 10; ++i) {
        const qreal a = 3.14159 * (0.05 + 0.09 * i);
        p.drawEllipse(QPointF(16 - 12 * std::cos(a), 6 + 13 * std::sin(a)), 1.7, 1.7);
    }
    // The gem overlaps the lowest bead and so comes last. When the name gives a metal, that colour
    // is already in the chain and the gem takes the accent; otherwise the gem carries the base
    // colour.
    gem(p, QPointF(16, 23.5), 5, t.metal ? t.accent : t.base);
}

void paintRing(QPainter& p, const Tint& t, const QColor& metal) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metal.darker(200), 5.4));
    // The same ellipse is stroked twice, 5.4 wide in dark and then 3.6 wide in metal, which leaves
    // a dark rim of 0.9 on both sides of the band.
    p.drawEllipse(QRectF(7, 11, 18, 17));
    p.setPen(QPen(QBrush(metalFill(metal)), 3.6));
    p.drawEllipse(QRectF(7, 11, 18, 17));
    // Covers y from 4.5 to 14.5 and so hides the top of the band, which makes the stone look set
    // into it.
    gem(p, QPointF(16, 9.5), 5, t.metal ? t.accent : t.base);
}

void paintArmour(QPainter& p, const Tint& t, const std::string& name) {
    // These words choose soft clothing with a seam; every other name gets plates. They are
    // substrings, so "tshirt" is caught by "shirt".
    const bool cloth = has(name, "shirt") || has(name, "top") || has(name, "blouse") || has(name, "vest") ||
                       has(name, "doublet");
    QPainterPath body;
    body.moveTo(10, 3);
    body.quadTo(16, 7, 22, 3);
    body.lineTo(30, 9);
    body.lineTo(26.5, 15);
    body.lineTo(24, 13);
    body.lineTo(24, 29);
    body.lineTo(8, 29);
    body.lineTo(8, 13);
    body.lineTo(5.5, 15);
    body.lineTo(2, 9);
    body.closeSubpath();
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base));
    p.drawPath(body);
    if (cloth) {
        p.setPen(QPen(t.base.darker(170), 1));
        // A vest opens down its whole front and gets buttons beside the seam; the other garments
        // have a short slit below the collar.
        p.drawLine(QPointF(16, 7), QPointF(16, has(name, "vest") ? 28 : 12));
        if (has(name, "vest"))
            for (int y : {14, 19, 24})
                p.drawPoint(QPointF(18, y));
    } else {
        p.setPen(QPen(t.base.darker(180), 1));
        for (int y : {15, 20, 25})
            p.drawLine(QPointF(9, y), QPointF(23, y));
        p.setPen(outline(t.base));
        // The accent appears only on this boss, so cloth pieces show the base colour alone.
        p.setBrush(metalFill(t.accent));
        p.drawEllipse(QPointF(16, 10.5), 3, 3); // a breast plate boss
    }
}

void paintTrousers(QPainter& p, const Tint& t) {
    QPainterPath legs;
    legs.moveTo(7, 6);
    legs.lineTo(25, 6);
    legs.lineTo(28, 29);
    legs.lineTo(19, 29);
    // The single point at (16, 13) parts the two legs.
    legs.lineTo(16, 13);
    legs.lineTo(13, 29);
    legs.lineTo(4, 29);
    legs.closeSubpath();
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base));
    p.drawPath(legs);
    p.setBrush(metalFill(t.base.darker(130)));
    // The waistband spans y = 3 to 7 and hides the top edge of the legs at 6, so it must follow
    // them.
    p.drawRect(QRectF(7, 3, 18, 4));
    p.setBrush(t.accent);
    p.drawRect(QRectF(14.5, 3.5, 3, 3));
}

void paintBoots(QPainter& p, const Tint& t) {
    QPainterPath boot;
    boot.moveTo(7, 3);
    boot.lineTo(18, 3);
    boot.lineTo(18, 18);
    boot.quadTo(27, 19, 29, 24);
    boot.lineTo(29, 27);
    boot.lineTo(6, 27);
    boot.lineTo(7, 18);
    boot.closeSubpath();
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base));
    p.drawPath(boot);
    p.setBrush(t.base.darker(220));
    // The sole overlaps the boot's lower edge at y = 27 and reaches a little past it on both
    // sides.
    p.drawRoundedRect(QRectF(5, 26, 25, 3.5), 1.5, 1.5);
    p.setBrush(metalFill(t.accent));
    // The cuff is half a unit wider than the shaft on each side, so it reads as a fold.
    p.drawRect(QRectF(6.5, 3, 12, 3.5));
}

void paintBelt(QPainter& p, const Tint& t) {
    QPainterPath strap;
    strap.moveTo(1.5, 12);
    // Both long edges sag alike: at the middle the strap runs from y = 15 to 22. The buckle, from
    // 10.5 to 22.5, covers it there completely.
    strap.quadTo(16, 18, 30.5, 12);
    strap.lineTo(30.5, 19);
    strap.quadTo(16, 25, 1.5, 19);
    strap.closeSubpath();
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base, {0, 10}, {0, 24}));
    p.drawPath(strap);
    p.setBrush(metalFill(t.accent.darker(110)));
    p.drawRoundedRect(QRectF(11, 10.5, 10, 12), 2, 2);
    p.setBrush(t.base.darker(160));
    p.drawRect(QRectF(14, 13.5, 4, 6));
}

void paintGloves(QPainter& p, const Tint& t) {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8, 13, 15, 12), 4, 4);
    // Top edges of the four fingers from left to right. Each finger is 12 long, so they end
    // between y = 16 and 19, inside the palm that starts at 13.
    const qreal tops[] = {6, 4, 5, 7};
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(8 + i * 3.8, tops[i], 3.8, 12), 1.9, 1.9);
    QPainterPath thumb;
    thumb.moveTo(22, 18);
    thumb.quadTo(29, 12, 28, 16);
    thumb.lineTo(23, 23);
    hand.addPath(thumb);
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base));
    p.drawPath(hand.simplified());
    p.setBrush(metalFill(t.accent.darker(115)));
    // The cuff overlaps the bottom of the palm, which ends at y = 25.
    p.drawRoundedRect(QRectF(7, 24, 17, 6), 2, 2);
}

void paintShield(QPainter& p, const Tint& t, const std::string& name) {
    // Pen and brush are set before the test because the round and the pointed shield both use
    // them.
    p.setPen(outline(t.base, 1.4));
    p.setBrush(metalFill(t.base));
    if (has(name, "buckler")) {
        p.drawEllipse(QRectF(3, 3, 26, 26));
        gem(p, QPointF(16, 16), 4.5, t.accent);
        return;
    }
    QPainterPath shield;
    shield.moveTo(4, 4);
    shield.quadTo(16, 1, 28, 4);
    shield.lineTo(28, 14);
    shield.quadTo(28, 25, 16, 30.5);
    shield.quadTo(4, 25, 4, 14);
    shield.closeSubpath();
    p.drawPath(shield);
    p.setPen(QPen(t.accent, 2.2));
    p.drawLine(QPointF(16, 5), QPointF(16, 28));
    p.drawLine(QPointF(6, 13), QPointF(26, 13));
    // Set where the two bands cross and painted last to cover the joint.
    gem(p, QPointF(16, 13), 3, t.accent);
}

void paintSword(QPainter& p, const Tint& t, const std::string& name) {
    // The shorter blade for both words; guard, grip and pommel stay the same size.
    const bool dagger = has(name, "dagger") || has(name, "basilard");
    const qreal length = dagger ? 14 : 21;
    p.save();
    // The weapon is built upright around the origin, point towards negative y, then moved to the
    // middle of the canvas and turned 45 degrees clockwise, so it points to the top right. restore
    // at the end matters because drawIcon may still add a sparkle in plain canvas coordinates.
    p.translate(16, 16);
    p.rotate(45);
    QPainterPath blade;
    blade.moveTo(-2.4, 4);
    blade.lineTo(-2.4, 4 - length);
    // This is 6 beyond the shoulders at 4 - length. For a dagger, length 14, the shoulders are at
    // -10 and the point at -16.
    blade.lineTo(0, 1 - length - 3);
    blade.lineTo(2.4, 4 - length);
    blade.lineTo(2.4, 4);
    blade.closeSubpath();
    p.setPen(outline(t.base));
    // The gradient runs across the blade's width, before rotation, so one edge is light and the
    // other dark.
    p.setBrush(metalFill(t.base, {-3, 0}, {3, 0}));
    p.drawPath(blade);
    p.setPen(QPen(t.base.lighter(160), 0.8));
    // Ends at 2 - length, which is 4 short of the point for either length.
    p.drawLine(QPointF(0, 2), QPointF(0, 2 - length));
    p.setPen(outline(t.accent));
    p.setBrush(metalFill(t.accent));
    p.drawRoundedRect(QRectF(-7, 4, 14, 3), 1.2, 1.2);
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(-1.5, 7, 3, 6.5));
    p.setBrush(metalFill(t.accent));
    p.drawEllipse(QPointF(0, 14.5), 2.2, 2.2);
    p.restore();
}

void paintSpear(QPainter& p, const Tint& t) {
    // Same upright layout and 45 degree turn as paintSword. The shaft goes down first, so that the
    // head and then the collar cover its upper end.
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    p.setPen(outline(QColor(130, 90, 50), 0.8));
    p.setBrush(QColor(150, 105, 60));
    p.drawRect(QRectF(-1.3, -8, 2.6, 28));
    QPainterPath head;
    head.moveTo(0, -21);
    // A control point 5 to the side bulges the curve by half of that, so the head is 5 wide at its
    // broadest.
    head.quadTo(5, -13, 0, -7);
    head.quadTo(-5, -13, 0, -21);
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base, {-4, 0}, {4, 0}));
    p.drawPath(head);
    p.setBrush(t.accent);
    // Hides the joint where the head, ending at y = -7, meets the shaft, starting at -8.
    p.drawRect(QRectF(-2.5, -8, 5, 2.2));
    p.restore();
}

void paintBow(QPainter& p, const Tint& t, const std::string& name) {
    // A crossbow is drawn upright with its string pulled back to the stock and returns early; any
    // other name falls through to the plain bow.
    if (has(name, "crossbow")) {
        p.setPen(outline(QColor(130, 90, 50)));
        p.setBrush(QColor(150, 105, 60));
        p.drawRect(QRectF(14.5, 6, 3, 23));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(metalFill(t.base)), 3));
        // From 20 degrees over 140 the limbs end at 160, evenly on both sides of the top.
        p.drawArc(QRectF(3, 8, 26, 14), 20 * 16, 140 * 16);
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        p.drawLine(QPointF(5, 13), QPointF(16, 20));
        p.drawLine(QPointF(27, 13), QPointF(16, 20));
        return;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t.base.darker(220), 4.6, Qt::SolidLine, Qt::RoundCap));
    // The arc is centred on (11, 16) with radius 13 and spans -70 to 70 degrees, so it bulges to
    // the right and its ends lie near x = 15.5, where the string is drawn. Here too a wide dark
    // stroke under a narrower one makes the rim, 0.8 on each side.
    p.drawArc(QRectF(-2, 3, 26, 26), -70 * 16, 140 * 16);
    p.setPen(QPen(QBrush(metalFill(t.base)), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-2, 3, 26, 26), -70 * 16, 140 * 16);
    p.setPen(QPen(QColor(70, 70, 70), 0.8));
    p.drawLine(QPointF(15.5, 4.5), QPointF(15.5, 27.5));
    // An arrow laid across.
    p.setPen(QPen(QColor(120, 85, 50), 1.2));
    p.drawLine(QPointF(4, 16), QPointF(27, 16));
    p.setPen(outline(t.accent, 0.8));
    p.setBrush(t.accent);
    p.drawPolygon(QPolygonF({QPointF(30, 16), QPointF(25, 13), QPointF(25, 19)}));
}

void paintGun(QPainter& p, const Tint& t, const std::string& name) {
    // Energy weapons get glowing dots along the barrel, others a groove. The list includes named
    // weapons whose names hold no energy word, so a new one of that kind must be added here.
    const bool energy = has(name, "laser") || has(name, "atomic") || has(name, "ionic") ||
                        has(name, "plasma") || has(name, "ray") || has(name, "beam") || has(name, "azoth") ||
                        has(name, "calabolg");
    QPainterPath gun;
    gun.moveTo(3, 9);
    gun.lineTo(29, 9);
    gun.lineTo(29, 15);
    gun.lineTo(15, 15);
    gun.lineTo(13, 17);
    gun.lineTo(14, 27);
    gun.lineTo(7, 27);
    gun.lineTo(6, 15);
    gun.lineTo(3, 15);
    gun.closeSubpath();
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base, {0, 8}, {0, 28}));
    p.drawPath(gun);
    p.setBrush(Qt::NoBrush);
    // Starting at 180 degrees over 180 more gives the lower half of the ellipse. The brush is
    // cleared first and the outline pen is still in force.
    p.drawArc(QRectF(11, 13, 6, 7), 180 * 16, 180 * 16); // trigger guard
    if (energy) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.accent);
        for (int x : {18, 22, 26})
            p.drawEllipse(QPointF(x, 12), 1.4, 1.4);
    } else {
        p.setPen(QPen(t.base.darker(200), 0.9));
        p.drawLine(QPointF(5, 11), QPointF(27, 11));
    }
}

void paintWand(QPainter& p, const Tint& t) {
    p.setPen(outline(QColor(120, 80, 45)));
    p.setBrush(metalFill(QColor(150, 100, 60)));
    QPolygonF stick({QPointF(6, 29), QPointF(8, 30), QPointF(20, 13), QPointF(17.5, 11.5)});
    p.drawPolygon(stick);
    // The accent fades to zero alpha over a radius of 8, but flatten drops alpha below 90, so away
    // from the stick only about the inner 5.2 units survive: 255 * (1 - 5.2 / 8) is about 89. The
    // gem covers 4.6 of them, which leaves a narrow rim of glow.
    QRadialGradient halo(QPointF(22, 9), 8);
    halo.setColorAt(0, t.accent);
    halo.setColorAt(1, QColor(t.accent.red(), t.accent.green(), t.accent.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(22, 9), 8, 8);
    gem(p, QPointF(22, 9), 4.6, t.base);
}

void paintGrenade(QPainter& p, const Tint& t) {
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base));
    p.drawEllipse(QRectF(7, 9, 18, 21));
    p.setPen(QPen(t.base.darker(190), 0.9));
    // Cross lines for the casing's segments; they stop at x = 9 and 23 to stay inside the ellipse.
    for (int y : {15, 20, 25})
        p.drawLine(QPointF(9, y), QPointF(23, y));
    p.drawLine(QPointF(16, 10), QPointF(16, 29));
    p.setPen(outline(QColor(150, 150, 160)));
    p.setBrush(metalFill(QColor(170, 170, 180)));
    // The cap reaches y = 10 and overlaps the body, whose top is at 9.
    p.drawRect(QRectF(12.5, 5, 7, 5));
    p.drawLine(QPointF(19, 6), QPointF(26, 12)); // the lever
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 2, 6, 6)); // the pin's ring
}

void paintBazooka(QPainter& p, const Tint& t) {
    p.save();
    p.translate(16, 16);
    // The tube is laid out flat around the origin; a negative angle turns anticlockwise, so its
    // right end rises.
    p.rotate(-30);
    p.setPen(outline(t.base));
    p.setBrush(metalFill(t.base, {0, -4}, {0, 4}));
    p.drawRoundedRect(QRectF(-15, -3.5, 30, 7), 2, 2);
    p.setBrush(t.base.darker(170));
    // Flared rims at both ends, 9 high against the tube's 7.
    p.drawRect(QRectF(12, -4.5, 3.5, 9));
    p.drawRect(QRectF(-15.5, -4.5, 3, 9));
    p.setBrush(QColor(90, 70, 50));
    p.drawRect(QRectF(-3, 3.5, 3, 6));
    p.drawRect(QRectF(4, 3.5, 2.5, 4.5));
    p.setBrush(t.accent);
    p.drawRect(QRectF(-6, -6.5, 4, 3)); // the sight
    p.restore();
}

// Blends the antialiased edges towards the cell colour and turns what is left transparent to
// magenta: an icon pixel is either the item or the transparent colour.
QImage flatten(const QImage& argb) {
    const QColor cell = cellColour();
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            // pixel gives the stored channels, and the mix below weights them by alpha itself, so
            // the input has to be plain ARGB32 and not premultiplied.
            const QRgb px = argb.pixel(x, y);
            const int a = qAlpha(px);
            // Fainter pixels are dropped completely, because a half-transparent pixel cannot be
            // expressed in the output.
            if (a < 90) {
                out.setPixel(x, y, kMagenta);
                continue;
            }
            // An ordinary blend over the cell colour in integers: c = 100 with a = 128 over 238
            // gives (12800 + 30226) / 255 = 168. At a = 255 the colour passes unchanged.
            const auto mix = [a](int c, int under) { return (c * a + under * (255 - a)) / 255; };
            QRgb rgb =
                qRgb(mix(qRed(px), cell.red()), mix(qGreen(px), cell.green()), mix(qBlue(px), cell.blue()));
            // qRgb sets alpha to 255, so the comparison needs the full 0xFFFF00FF.
            if (rgb == (kMagenta & 0xFFFFFFu) + 0xFF000000u)
                rgb = qRgb(254, 0, 254); // never the transparent colour by accident
            out.setPixel(x, y, rgb);
        }
    return out;
}

} // namespace

// Looks the table's routine up by exact, case-sensitive match. The item's name matters only for
// launchers, where it separates grenades from the rest. An unknown routine yields Ring rather than
// an error, so a new table needs its entry here to get a fitting picture.
Family familyOf(std::string_view routine, std::string_view itemName) {
    struct Entry {
        std::string_view routine;
        Family family;
    };
    // The size is fixed by hand. Too many rows do not compile, but too few would leave empty
    // entries at the end that match an empty routine, so change 15 along with the list.
    static constexpr std::array<Entry, 15> kFamilies{{
        {"ArmorTable", Family::Armour},
        {"PantsTable", Family::Trousers},
        {"HelmTable", Family::Cap},
        {"BootsTable", Family::Boots},
        {"BeltTable", Family::Belt},
        {"GlovesTable", Family::Gloves},
        {"NecklaceTable", Family::Necklace},
        {"RingTable", Family::Ring},
        {"ShieldTable", Family::Shield},
        {"SwordTable", Family::Sword},
        {"SpearTable", Family::Spear},
        {"BowTable", Family::Bow},
        {"GunTable", Family::Gun},
        {"WandTable", Family::Wand},
        {"LauncherTable", Family::Bazooka},
    }};
    for (const Entry& e : kFamilies)
        if (e.routine == routine) {
            if (e.family == Family::Bazooka && has(lower(itemName), "grenade"))
                return Family::Grenade;
            return e.family;
        }
    return Family::Ring;
}

// The first matching row wins, so the order of kTints is part of the result: "glassteel" has to
// stand before "steel", which it contains, and a name holding both "dragon" and "gold" takes the
// dragon colours.
Tint tintOf(std::string_view itemName, std::string_view file) {
    const std::string name = lower(itemName);
    for (const TintRow& row : kTints)
        if (has(name, row.word))
            return {QColor::fromRgb(row.base), QColor::fromRgb(row.accent), row.glows, row.metal};
    // Anything else: a steady colour of its own from its file name.
    unsigned hash = 2166136261u;
    // Mixes each byte in by xor and multiplication; unsigned overflow wraps by definition. The
    // same file name gives the same colour on every run, and renaming the file changes it.
    for (char c : file)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // The hue can be anything from 0 to 359, while saturation stays within 110 to 199 and
    // brightness at 190, so no result is grey or very dark. A top byte of 200 gives 110 + 200 % 90
    // = 130.
    const QColor base =
        QColor::fromHsv(static_cast<int>(hash % 360), 110 + static_cast<int>(hash >> 24) % 90, 190);
    // Not a metal, so a ring or necklace with this tint gets a gold band and a gem in the hashed
    // colour.
    return {base, base.lighter(160), false, false};
}

// itemName sets both the tint and the details of the shape; file is only used for the fallback
// colour and is not opened. The result is always 32 x 32.
QImage drawIcon(Family family, std::string_view itemName, std::string_view file) {
    const std::string name = lower(itemName);
    const Tint t = tintOf(itemName, file);
    // Jewellery: a metal band or chain, the name's gem or the gold of the setting.
    const QColor metal = t.metal ? t.base : QColor(232, 185, 45);
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is converted, so all drawing is
        // finished by the time its pixels are read.
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        // There is no default, so compilers that check enum switches can point out a Family
        // without a case. At run time such a value would paint no item at all.
        switch (family) {
        case Family::Cap: paintCap(p, t, name); break;
        case Family::Necklace: paintNecklace(p, t, metal); break;
        case Family::Armour: paintArmour(p, t, name); break;
        case Family::Trousers: paintTrousers(p, t); break;
        case Family::Boots: paintBoots(p, t); break;
        case Family::Belt: paintBelt(p, t); break;
        case Family::Gloves: paintGloves(p, t); break;
        case Family::Shield: paintShield(p, t, name); break;
        case Family::Ring: paintRing(p, t, metal); break;
        case Family::Sword: paintSword(p, t, name); break;
        case Family::Spear: paintSpear(p, t); break;
        case Family::Bow: paintBow(p, t, name); break;
        case Family::Gun: paintGun(p, t, name); break;
        case Family::Wand: paintWand(p, t); break;
        case Family::Grenade: paintGrenade(p, t); break;
        case Family::Bazooka: paintBazooka(p, t); break;
        }
        // Comes after the item so that the star lies on top of it. The painters that rotate have
        // restored the coordinates by now.
        if (t.glows)
            sparkle(p, t.accent.lighter(115), QPointF(27, 5), 3.6);
    }
    // Premultiplied suits the painting, but flatten multiplies by alpha itself; without this
    // conversion the edges would be darkened twice.
    return flatten(canvas.convertToFormat(QImage::Format_ARGB32));
}

// Changing this colour means generating the icons again as well as the doll, since their edges are
// already blended into it.
QColor cellColour() { return QColor(238, 234, 222); }

// Paints strictly from back to front: backdrop, light, floor, figure, leads and then the cells,
// which cover whatever runs beneath them.
QImage drawPaperDoll() {
    QImage doll(231, 315, QImage::Format_RGB32);
    QPainter p(&doll);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 315);
    back.setColorAt(0, QColor(74, 86, 120));
    back.setColorAt(1, QColor(36, 40, 62));
    // Covers the whole image, so the undefined pixels of the new QImage never show.
    p.fillRect(doll.rect(), back);
    // A soft light behind the figure.
    QRadialGradient light(QPointF(120, 140), 150);
    light.setColorAt(0, QColor(150, 160, 200, 110));
    light.setColorAt(1, QColor(150, 160, 200, 0));
    p.fillRect(doll.rect(), light);
    // The floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 22, 36, 140));
    // The shadow is centred on x = 120, the axis of the figure, and starts at y = 286, just above
    // the feet at 290.
    p.drawEllipse(QRectF(72, 286, 96, 18));

    // The figure: head, neck, body, arms and legs as one shape.
    QPainterPath figure;
    figure.addEllipse(QRectF(104, 6, 32, 40));
    figure.addRoundedRect(QRectF(112, 40, 16, 18), 5, 5);
    QPainterPath torso;
    // The torso and the legs mirror around x = 120: a point at x on one side has its partner at
    // 240 - x, as with 92 and 148. Move both to keep the figure even.
    torso.moveTo(92, 60);
    torso.quadTo(120, 52, 148, 60);
    torso.quadTo(156, 64, 156, 76);
    torso.lineTo(150, 150);
    torso.quadTo(148, 172, 142, 178);
    torso.lineTo(98, 178);
    torso.quadTo(92, 172, 90, 150);
    torso.lineTo(84, 76);
    torso.quadTo(84, 64, 92, 60);
    figure.addPath(torso);
    QPainterPath leftArm;
    leftArm.moveTo(88, 64);
    leftArm.quadTo(74, 70, 72, 96);
    leftArm.lineTo(66, 168);
    leftArm.quadTo(70, 180, 78, 176);
    leftArm.lineTo(86, 104);
    leftArm.closeSubpath();
    figure.addPath(leftArm);
    QPainterPath rightArm;
    rightArm.moveTo(152, 64);
    rightArm.quadTo(166, 70, 168, 96);
    rightArm.lineTo(176, 168);
    rightArm.quadTo(172, 180, 164, 176);
    rightArm.lineTo(154, 104);
    rightArm.closeSubpath();
    figure.addPath(rightArm);
    QPainterPath legs;
    // The legs begin at y = 174, four above the torso's lower edge, so that the two shapes overlap
    // without a gap.
    legs.moveTo(98, 174);
    legs.lineTo(142, 174);
    legs.lineTo(140, 280);
    legs.quadTo(138, 290, 126, 290);
    legs.lineTo(122, 196);
    legs.lineTo(118, 196);
    legs.lineTo(114, 290);
    legs.quadTo(102, 290, 100, 280);
    legs.closeSubpath();
    figure.addPath(legs);
    // The light runs sideways across the body and is brightest at 0.5, which is x = 125.
    QLinearGradient skin(80, 0, 170, 0);
    skin.setColorAt(0, QColor(120, 128, 160));
    skin.setColorAt(0.5, QColor(176, 184, 214));
    skin.setColorAt(1, QColor(110, 118, 150));
    p.setPen(QPen(QColor(28, 30, 48), 1.5));
    p.setBrush(skin);
    p.drawPath(figure.simplified());

    // Thin leads from each side cell to the figure.
    p.setPen(QPen(QColor(200, 180, 110, 150), 1, Qt::DotLine));
    // Start and end points in image coordinates. They are written out separately from kCells, so
    // moving a cell does not move its lead.
    const QPointF leads[][2] = {{{72, 69}, {84, 80}},
                                {{50, 109}, {74, 112}},
                                {{30, 149}, {70, 150}},
                                {{47, 181}, {53, 181}},
                                {{182, 185}, {188, 185}}};
    for (const auto& l : leads)
        p.drawLine(l[0], l[1]);

    // The twelve cells: a gold-trimmed frame around a light well, exactly 34 x 34.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Cell& cell : kCells) {
        const QRect r(cell.x, cell.y, kCellSize, kCellSize);
        // Without a pen drawRect fills exactly the rectangle's size; with one it would come out a
        // pixel larger each way. The three fills shrink by one pixel per side, so a cell of 34
        // holds 32 and then 30.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(196, 160, 72));
        p.drawRect(r);
        p.setBrush(QColor(110, 82, 30));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setBrush(cellColour());
        p.drawRect(r.adjusted(2, 2, -2, -2));
        p.setPen(QColor(255, 230, 150));
        // The corners of a QRect are its last pixels inside, so both highlight lines stay within
        // the cell and replace the outer gold along the top and left.
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
    }
    return doll;
}

} // namespace vsc::art
