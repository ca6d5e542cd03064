#pragma once
// Finding and loading the bitmap pictures by the paths the tables write ("images\cap001.bmp").
#include <QImage>
#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vsc {

// A picture that could not be loaded. The text is what the player sees:
// "Cannot open file images\cap001.bmp".
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const std::string& path);
};

class PictureSource {
public:
    // Working directory, then the installed data folder, then the build tree's generated pictures.
    PictureSource();
    // Only the given folder.
    explicit PictureSource(const QString& onlyFolder);

    // Loads a picture or throws PictureError.
    QImage load(std::string_view tablePath) const;
    // The file a table path resolves to, or an empty string when there is none.
    QString resolve(std::string_view tablePath) const;

    const std::vector<QString>& folders() const { return folders_; }

    // The installed data folder and the build tree's picture folder.
    static QString installedFolder();
    static QString buildTreeFolder();

private:
    std::vector<QString> folders_; // an empty entry stands for the working directory
};

} // namespace vsc
