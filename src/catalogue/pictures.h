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
    // These folders, in this order.
    explicit PictureSource(std::vector<QString> folders);

    // Loads a picture or throws PictureError. A plain bitmap of reuse's size is decoded into
    // reuse, which is left as it was when the load fails.
    QImage load(std::string_view tablePath, QImage* reuse = nullptr) const;
    // The file a table path resolves to, or an empty string when there is none.
    QString resolve(std::string_view tablePath) const;

    const std::vector<QString>& folders() const { return folders_; }

    // The installed data folder and the build tree's picture folder.
    static QString installedFolder();
    static QString buildTreeFolder();

private:
    void encodeFolders();
    const std::string& pathIn(const std::string& prefix, std::string_view tablePath) const;

    std::vector<QString> folders_;           // an empty entry stands for the working directory
    std::vector<std::string> folderPrefixes_; // the same as file-system bytes, ending in '/'
    mutable std::vector<unsigned char> bytes_; // the last file read, kept to save reallocating
    mutable std::string path_;
};

} // namespace vsc
