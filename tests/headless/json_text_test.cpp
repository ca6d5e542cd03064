// SPDX-License-Identifier: GPL-3.0-or-later
// Texts in the JSON document: the core keeps them as Latin-1, the document carries them as UTF-8
// strings, whatever they look like.
#include <QStringDecoder>

#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes);
    return !utf8.hasError() && !decoded.isEmpty();
}

TEST(JsonText, ATypedNameComesBackAsTheSameCharactersInAString) {
    struct Case {
        const char* typed;   // as a UTF-8 terminal passes it
        const char16_t* out; // the characters the document must hold
    };
    const Case cases[] = {
        {"Zo\xc3\xab", u"Zo\u00eb"},
        {"\xc3\xa9t\xc3\xa9", u"\u00e9t\u00e9"},
        {"\xc2\xa0\xc2\xbf\xc3\x80\xc3\xbf", u"\u00a0\u00bf\u00c0\u00ff"}, // the ends of both UTF-8 rows
        {"a\xc2\x80\xc2\x9f", u"a\u0080\u009f"},                           // Latin-1's own control characters
        {"true", u"true"},
        {"null", u"null"},
        {"12", u"12"},
        {"", u""},
    };
    SheetFolder folder;
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const SheetResult r = folder.run({"--type", "Character=" + typed, "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(isUtf8(r.out)) << c.typed;
        const QJsonObject j = r.json();
        const QJsonValue name = j["fields"]["Character"];
        EXPECT_TRUE(name.isString()) << c.typed;
        EXPECT_EQ(name, QString::fromUtf16(c.out)) << c.typed;
    }
}

// An error message carries a file name given on the command line.
TEST(JsonText, AnErrorNamingAFileOutsideAsciiComesBackWhole) {
    SheetFolder folder;
    const SheetResult r = folder.run({"--paper-doll", QString::fromUtf8("n\xc3\xb6/such/d.png"), "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(isUtf8(r.out));
    const QString message = QString::fromUtf16(u"Cannot write picture n\u00f6/such/d.png");
    EXPECT_EQ(r.json()["errors"].toArray(), QJsonArray{message});
    EXPECT_EQ(r.errLines(), QStringList{message});
}

} // namespace
} // namespace vsc::test
