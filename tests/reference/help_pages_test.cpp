/*
 * Checks which stored help page addresses the program will open and that the pages do not share an
 * address. The link test stores an address, clicks the label in the speech window and then reads
 * two records: the log of opened addresses and the script of shown messages. Both are emptied for
 * each row, so a result belongs to that row's click alone.
 */
#include "app/app.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "playback/speech_windows.h"
#include "reference/web_pages.h"
#include "reference_fixture.h"

namespace {
class HelpPages : public ReferenceTest
{
};

// The speech window's link opens the voices page only when an http or https address with a host
// is set; otherwise the learner is told that none is set and nothing opens.
TEST_F(HelpPages, TheSpeechVoicesLinkOpensOnlyASetWebAddress)
{
    const struct
    {
        const char* stored;
        bool opens;
    } cases[] = {{"https://voices.example/more", true}, {"http://voices.example", true}, {"", false},
                 {"ftp://voices.example", false},       {"file:///etc/passwd", false},   {"voices.example", false},
                 {"https://", false}};
    for (const auto& c : cases) {
        SetHelpPageAddress(HelpPage::SpeechVoices, QString::fromUtf8(c.stored));
        platform::ShellOpenLog().clear();
        platform::MsgBox::script().Clear();
        Form7& speech = a().Form7();
        const QPointF link = CentreOf(speech.Label3);
        Click(speech, link.x(), link.y());
        // The address must reach the log exactly as stored, and an address that is turned down
        // must leave the log empty.
        EXPECT_EQ(platform::ShellOpenLog(), c.opens ? QStringList{QString::fromUtf8(c.stored)} : QStringList()) << c.stored;
        if (c.opens) {
            EXPECT_TRUE(platform::MsgBox::script().shown.empty()) << c.stored;
        } else {
            ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u) << c.stored;
            EXPECT_EQ(platform::MsgBox::script().shown[0].prompt, QStringLiteral("没有设置语音帮助页的地址。"));
        }
    }
}

TEST_F(HelpPages, EachPageKeepsItsOwnAddress)
{
    SetHelpPageAddress(HelpPage::SpeechVoices, QStringLiteral("https://voices.example"));
    // Storing an empty address for one page must not clear the address of the other, which was set
    // just before.
    SetHelpPageAddress(HelpPage::MediaRepair, QString());
    EXPECT_EQ(HelpPageAddress(HelpPage::SpeechVoices), QStringLiteral("https://voices.example"));
    EXPECT_EQ(HelpPageAddress(HelpPage::MediaRepair), QString());
    EXPECT_EQ(HomePageAddress(), QString()) << "the help pages are no home page";
}
}  // namespace
