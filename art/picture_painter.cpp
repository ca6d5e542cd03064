#include "art/picture_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "catalogue/item.h"

namespace vsc::art {

namespace {
constexpr QRgb kMagenta = 0xFFFF00FF;

struct Material {
    std::string_view word;
    QColor colour;
};

// The first material named in the item decides its colour.
const std::array<Material, 16> kMaterials{{
    {"a-vend", QColor(60, 200, 120)},  {"c-vend", QColor(70, 130, 230)},
    {"e-vend", QColor(200, 90, 200)},  {"sigrium", QColor(230, 60, 60)},
    {"leather", QColor(140, 90, 50)},  {"bronze", QColor(190, 120, 60)},
    {"steel", QColor(150, 160, 170)},  {"silver", QColor(200, 205, 215)},
    {"gold", QColor(235, 190, 40)},    {"mithril", QColor(120, 220, 230)},
    {"crystal", QColor(170, 230, 255)}, {"dragon", QColor(200, 50, 30)},
    {"moon", QColor(210, 210, 170)},   {"sun", QColor(255, 150, 30)},
    {"venus", QColor(255, 170, 200)},  {"nova", QColor(255, 240, 140)},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

QColor colourFor(std::string_view name, std::string_view file) {
    const std::string n = lower(name);
    for (const Material& m : kMaterials)
        if (n.find(m.word) != std::string::npos)
            return m.colour;
    // Anything else gets a steady colour of its own from its file name.
    unsigned hash = 2166136261u;
    for (char c : file)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return QColor::fromHsv(static_cast<int>(hash % 360), 140 + static_cast<int>(hash >> 24) % 80, 200);
}

void paintFamily(QPainter& p, Family family, const QColor& c) {
    const QColor dark = c.darker(170);
    p.setPen(QPen(dark, 1.5));
    p.setBrush(c);
    switch (family) {
    case Family::Armour: {
        QPainterPath body;
        body.moveTo(9, 5); body.lineTo(23, 5); body.lineTo(30, 11); body.lineTo(26, 15);
        body.lineTo(24, 13); body.lineTo(24, 28); body.lineTo(8, 28); body.lineTo(8, 13);
        body.lineTo(6, 15); body.lineTo(2, 11); body.closeSubpath();
        p.drawPath(body);
        break;
    }
    case Family::Trousers: {
        QPainterPath legs;
        legs.moveTo(8, 4); legs.lineTo(24, 4); legs.lineTo(27, 29); legs.lineTo(19, 29);
        legs.lineTo(16, 12); legs.lineTo(13, 29); legs.lineTo(5, 29); legs.closeSubpath();
        p.drawPath(legs);
        break;
    }
    case Family::Helmet:
        p.drawChord(QRectF(5, 6, 22, 24), 0, 180 * 16);
        p.drawRect(QRectF(3, 17, 26, 4));
        break;
    case Family::Boots: {
        QPainterPath boot;
        boot.moveTo(8, 4); boot.lineTo(17, 4); boot.lineTo(17, 20); boot.lineTo(28, 23);
        boot.lineTo(28, 28); boot.lineTo(8, 28); boot.closeSubpath();
        p.drawPath(boot);
        break;
    }
    case Family::Belt:
        p.drawRect(QRectF(2, 12, 28, 8));
        p.setBrush(dark);
        p.drawRect(QRectF(12, 10, 8, 12));
        break;
    case Family::Gloves: {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(8, 12, 16, 16), 4, 4);
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(8 + i * 4, 4 + (i == 0 || i == 3 ? 3 : 0), 4, 12), 2, 2);
        p.drawPath(hand.simplified());
        break;
    }
    case Family::Necklace:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, 2.5));
        p.drawArc(QRectF(6, 2, 20, 22), 180 * 16, 180 * 16);
        p.setPen(QPen(dark, 1.5));
        p.setBrush(c);
        p.drawEllipse(QRectF(12, 20, 8, 9));
        break;
    case Family::Ring:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, 4));
        p.drawEllipse(QRectF(8, 11, 16, 16));
        p.setPen(QPen(dark, 1));
        p.setBrush(c.lighter(130));
        p.drawEllipse(QRectF(12, 4, 8, 8));
        break;
    case Family::Shield: {
        QPainterPath shield;
        shield.moveTo(5, 4); shield.lineTo(27, 4); shield.lineTo(27, 15);
        shield.quadTo(27, 25, 16, 30); shield.quadTo(5, 25, 5, 15); shield.closeSubpath();
        p.drawPath(shield);
        break;
    }
    case Family::Sword:
        p.save();
        p.translate(16, 16);
        p.rotate(45);
        p.drawRect(QRectF(-2, -15, 4, 20));
        p.setBrush(dark);
        p.drawRect(QRectF(-7, 5, 14, 3));
        p.drawRect(QRectF(-1.5, 8, 3, 7));
        p.restore();
        break;
    case Family::Spear:
        p.save();
        p.translate(16, 16);
        p.rotate(45);
        p.setBrush(dark);
        p.drawRect(QRectF(-1, -8, 2, 23));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({QPointF(0, -16), QPointF(4, -7), QPointF(-4, -7)}));
        p.restore();
        break;
    case Family::Bow:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, 3));
        p.drawArc(QRectF(2, 3, 24, 26), -80 * 16, 160 * 16);
        p.setPen(QPen(dark, 1));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        break;
    case Family::Gun:
        p.drawRect(QRectF(3, 9, 26, 7));
        p.drawRect(QRectF(6, 14, 7, 13));
        break;
    case Family::Wand:
        p.setBrush(dark);
        p.drawRect(QRectF(15, 10, 3, 20));
        p.setBrush(c);
        p.drawEllipse(QRectF(11, 2, 11, 11));
        break;
    case Family::Launcher:
        p.drawEllipse(QRectF(7, 9, 18, 20));
        p.setBrush(dark);
        p.drawRect(QRectF(13, 3, 6, 7));
        break;
    }
}

// Antialiased drawing flattened onto magenta: a pixel is either the item or transparent.
QImage flatten(const QImage& argb) {
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = argb.pixel(x, y);
            out.setPixel(x, y, qAlpha(px) < 110 ? kMagenta : (px | 0xFF000000u));
        }
    return out;
}
} // namespace

Family familyOfTable(std::string_view routine) {
    struct Entry { std::string_view routine; Family family; };
    static constexpr std::array<Entry, 15> kFamilies{{
        {"ArmorTable", Family::Armour}, {"PantsTable", Family::Trousers}, {"HelmTable", Family::Helmet},
        {"BootsTable", Family::Boots}, {"BeltTable", Family::Belt}, {"GlovesTable", Family::Gloves},
        {"NecklaceTable", Family::Necklace}, {"RingTable", Family::Ring}, {"ShieldTable", Family::Shield},
        {"SwordTable", Family::Sword}, {"SpearTable", Family::Spear}, {"BowTable", Family::Bow},
        {"GunTable", Family::Gun}, {"WandTable", Family::Wand}, {"LauncherTable", Family::Launcher},
    }};
    for (const Entry& e : kFamilies)
        if (e.routine == routine)
            return e.family;
    return Family::Ring;
}

QImage drawIcon(Family family, std::string_view itemName, std::string_view file) {
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        paintFamily(p, family, colourFor(itemName, file));
    }
    return flatten(canvas.convertToFormat(QImage::Format_ARGB32));
}

QImage drawPaperDoll() {
    QImage doll(231, 315, QImage::Format_RGB32);
    doll.fill(QColor(232, 226, 210));
    QPainter p(&doll);
    p.setRenderHint(QPainter::Antialiasing);
    // A plain figure behind the cells.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 184, 160));
    p.drawEllipse(QRectF(98, 8, 44, 50));
    p.drawRoundedRect(QRectF(88, 60, 64, 120), 18, 18);
    p.drawRoundedRect(QRectF(60, 70, 26, 110), 12, 12);
    p.drawRoundedRect(QRectF(154, 70, 26, 110), 12, 12);
    p.drawRoundedRect(QRectF(92, 170, 26, 130), 12, 12);
    p.drawRoundedRect(QRectF(122, 170, 26, 130), 12, 12);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Cell& cell : kCells) {
        p.setPen(QColor(90, 80, 60));
        p.setBrush(QColor(250, 248, 240));
        p.drawRect(cell.x, cell.y, kCellSize - 1, kCellSize - 1);
    }
    return doll;
}

} // namespace vsc::art
