// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/sheet_run.h"

namespace vsc::test {

namespace {

// Just enough of a JSON reader to see the order in which an object's keys were written, which
// QJsonObject forgets.
class KeyScanner {
public:
    // Only references are kept, so the bytes and the path must outlive the scanner.
    KeyScanner(const QByteArray& raw, const QStringList& path) : raw_(raw), path_(path) {}

    // Good for one call per scanner: the position and the keys found are not reset.
    QStringList keys() {
        value(0, true);
        return found_;
    }

private:
    void skipBlanks() {
        while (i_ < raw_.size() && QChar(raw_[i_]).isSpace())
            ++i_;
    }
    QString string() {
        ++i_; // opening quote
        QByteArray text;
        while (i_ < raw_.size() && raw_[i_] != '"') {
            // The backslash is copied here and the character after it below, so an escaped quote
            // does not end the text. Escapes stay undecoded, and keys are compared and returned as
            // written.
            if (raw_[i_] == '\\')
                text += raw_[i_++];
            text += raw_[i_++];
        }
        ++i_; // closing quote
        return QString::fromUtf8(text);
    }
    // `depth` counts the levels above this value; `onPath` says that every key down to it matched
    // the path.
    void value(qsizetype depth, bool onPath) {
        skipBlanks();
        if (i_ >= raw_.size())
            return;
        const char c = raw_[i_];
        if (c == '{') {
            ++i_;
            // For the path {\"gear\"} the outermost object, at depth 0, is passed over and the
            // value of \"gear\", at depth 1, is the target.
            const bool target = onPath && depth == path_.size();
            for (skipBlanks(); i_ < raw_.size() && raw_[i_] != '}'; skipBlanks()) {
                if (raw_[i_] == ',') {
                    ++i_;
                    continue;
                }
                const QString key = string();
                if (target)
                    found_ << key;
                skipBlanks();
                ++i_; // colon
                // The size check must come before path_[depth], which would otherwise read past
                // the path's end.
                value(depth + 1, onPath && depth < path_.size() && path_[depth] == key);
            }
            ++i_;
        } else if (c == '[') {
            ++i_;
            for (skipBlanks(); i_ < raw_.size() && raw_[i_] != ']'; skipBlanks()) {
                if (raw_[i_] == ',')
                    ++i_;
                else
                    value(depth + 1, false);
            }
            ++i_;
        } else if (c == '"') {
            string();
        } else {
            // Numbers, true, false and null are skipped up to the delimiter, which is left for the
            // caller's loop.
            while (i_ < raw_.size() && !QByteArray(",]} \n\t\r").contains(raw_[i_]))
                ++i_;
        }
    }

    const QByteArray& raw_;
    const QStringList& path_;
    qsizetype i_ = 0;
    QStringList found_;
};

} // namespace

QStringList orderedKeys(const QByteArray& raw, const QStringList& path) {
    // The list is empty when the path leads to no object, or runs through an array.
    return KeyScanner(raw, path).keys();
}

} // namespace vsc::test
