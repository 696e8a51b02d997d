// The message handed to the mail client: every field comes back exactly when
// the address is taken apart, it names no recipient, and no field text adds a
// header or a recipient.
// Home page links are web pages only.

#include "app/mail_url.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QUrlQuery>

#include "app/web_address.h"

namespace kiv {
namespace {

struct MailCase {
    const char* subject;
    const char* text;
    const char* sentText;  // the text with CR LF line breaks
};

TEST(MailUrlTest, NastyFieldsComeBackExactlyAndAddNoHeaderOrRecipient) {
    const MailCase cases[] = {
        {"Grüße & Fragen", "a&cc=evil@example.com\nb%41 c+d", "a&cc=evil@example.com\r\nb%41 c+d"},
        {"x\r\nBcc: evil@example.com", "=%0A?\r\nöß\rend", "=%0A?\r\nöß\r\nend"},
        {"a@example.org?to=b@example.org#top", "mailto:c@example.org", "mailto:c@example.org"},
        {"", "", ""},
        {"KIV", "text", "text"},
    };
    for (const MailCase& c : cases) {
        const QString subject = QString::fromUtf8(c.subject);
        const QUrl url = MailUrl(subject, QString::fromUtf8(c.text));
        ASSERT_TRUE(url.isValid()) << c.subject;
        const QByteArray encoded = url.toEncoded();
        // Taken apart by hand: no recipient, then exactly the two fields.
        ASSERT_TRUE(encoded.startsWith("mailto:?subject=")) << encoded.constData();
        EXPECT_EQ(encoded.count('?'), 1) << encoded.constData();
        EXPECT_EQ(encoded.count('#'), 0) << encoded.constData();
        EXPECT_EQ(encoded.count('@'), 0) << encoded.constData();
        EXPECT_FALSE(encoded.contains('\r') || encoded.contains('\n') || encoded.contains(' '));
        const QList<QByteArray> fields = encoded.mid(8).split('&');
        ASSERT_EQ(fields.size(), 2) << encoded.constData();
        EXPECT_EQ(fields[0].left(8), "subject=");
        EXPECT_EQ(QUrl::fromPercentEncoding(fields[0].mid(8)), subject);
        EXPECT_EQ(fields[1].left(5), "body=");
        EXPECT_EQ(QUrl::fromPercentEncoding(fields[1].mid(5)), QString::fromUtf8(c.sentText));
        // Qt's own reading of the address agrees.
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_TRUE(url.path().isEmpty());
        EXPECT_EQ(QUrlQuery(url).queryItems(QUrl::FullyDecoded).size(), 2);
        EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    }
}

TEST(WebAddressTest, OnlyWebPagesWithAHostAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://www.example.org/kiv/", true},
        {"http://example.org", true},
        {"  HTTPS://example.org/a?b=c  ", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"mailto:kiv@example.org", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [text, web] : cases) EXPECT_EQ(WebAddress(QString::fromUtf8(text)).isValid(), web) << text;
}

}  // namespace
}  // namespace kiv
