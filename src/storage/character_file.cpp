#include "storage/character_file.h"

#include <QFile>
#include <QSaveFile>

#include "engine/stat_calc.h"

namespace vsc {

namespace {

FileResult failure(std::string_view message) {
    return {false, std::string(message), std::string(kFileErrorCaption)};
}

char lowByte(int32_t value) { return static_cast<char>(static_cast<uint8_t>(static_cast<uint32_t>(value))); }

int32_t signedByte(char byte) { return static_cast<int8_t>(static_cast<uint8_t>(byte)); }

} // namespace

CharacterFile captureCharacterFile(const StatCalc& calc) {
    CharacterFile file;
    for (size_t i = 0; i < kFileTextFields.size(); ++i)
        file.lines[i] = calc.text(kFileTextFields[i]);
    for (int ring = 1; ring <= 3; ++ring)
        file.ringStats[static_cast<size_t>(ring - 1)] = calc.ringStat(ring);
    file.weaponType = calc.weaponType();
    for (size_t i = 0; i < kFileOptionOrder.size(); ++i)
        file.options[i] = calc.option(kFileOptionOrder[i]);
    return file;
}

std::string encodeCharacterFile(const CharacterFile& file) {
    std::string bytes;
    for (const std::string& line : file.lines) {
        bytes += line;
        bytes += '\n';
    }
    for (int32_t stat : file.ringStats)
        bytes += lowByte(stat);
    bytes += lowByte(file.weaponType);
    for (int32_t option : file.options)
        bytes += lowByte(option);
    return bytes;
}

std::optional<CharacterFile> decodeCharacterFile(std::string_view bytes) {
    CharacterFile file;
    size_t at = 0;
    for (std::string& line : file.lines) {
        const size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            return std::nullopt;
        line.assign(bytes.substr(at, end - at));
        at = end + 1;
    }
    if (bytes.size() - at < kFileByteCount)
        return std::nullopt;
    for (int32_t& stat : file.ringStats)
        stat = signedByte(bytes[at++]);
    file.weaponType = signedByte(bytes[at++]);
    for (int32_t& option : file.options)
        option = signedByte(bytes[at++]);
    return file;
}

// The box shows the name now; which character it is follows from the character change below.
void StatCalc::setCharacterText(std::string_view newText) {
    std::string& current = fields_[index(FieldId::Character)];
    if (current == newText)
        return;
    current.assign(newText);
    if (observer_)
        observer_->fieldChanged(FieldId::Character);
}

void applyCharacterFile(StatCalc& calc, const CharacterFile& file) {
    calc.setCharacterText(file.lines[0]);
    for (size_t i = 1; i < kFileTextFields.size(); ++i)
        calc.writeText(kFileTextFields[i], file.lines[i]);
    // Checking a ring button that was not checked runs its handler, as a click would; the panel
    // being disabled does not stop a loaded choice. Other values leave the ring as it was.
    for (int ring = 1; ring <= 3; ++ring) {
        const int32_t stat = file.ringStats[static_cast<size_t>(ring - 1)];
        if (stat < 1 || stat > 4 || calc.ringStat(ring) == stat)
            continue;
        calc.setRingStat(ring, stat);
        calc.RadioButton1Click();
    }
    calc.setWeaponType(file.weaponType);
    for (size_t i = 0; i < kFileOptionOrder.size(); ++i)
        calc.setOption(kFileOptionOrder[i], file.options[i]);
    calc.characterChange(true);
    calc.Recalculate();
}

FileResult saveCharacterFile(const StatCalc& calc, const QString& path) {
    const CharacterFile file = captureCharacterFile(calc);
    // A line feed pasted into a field would end its line early and shift every field after it:
    // such a file would load as another sheet, so it is not written at all.
    for (const std::string& line : file.lines)
        if (line.find('\n') != std::string::npos)
            return failure(kWriteError);
    const std::string bytes = encodeCharacterFile(file);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return failure(kWriteError);
    if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        out.cancelWriting();
        return failure(kWriteError);
    }
    if (!out.commit())
        return failure(kWriteError);
    return {};
}

FileResult openCharacterFile(StatCalc& calc, const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return failure(kReadError);
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return failure(kReadError);
    const std::optional<CharacterFile> file =
        decodeCharacterFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!file)
        return failure(kReadError);
    applyCharacterFile(calc, *file);
    return {};
}

} // namespace vsc
