/*
 * Keeps web addresses in the settings store and opens them in the browser. The setters save the
 * text as given; the check is made on reading, in WebSite, so an unusable address reads as empty.
 * The open functions turn an empty address into an invalid QUrl, which makes OpenOrTell show its
 * message instead of a page.
 */
#include "reference/web_pages.h"

#include <QUrl>

#include "platform/msgbox.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/vb.h"

namespace {
const QString kApp = QStringLiteral("Yarvenly");
const QString kSection = QStringLiteral("Web");

QString VoicePackKey(int page)
{
    // Any number but 1 gives the second key, so callers must first make sure that the page is 1 or
    // 2.
    return page == 1 ? QStringLiteral("VoicePackSite1") : QStringLiteral("VoicePackSite2");
}

// Only an http or https address with a host is kept as a site.
QString WebSite(const QString& key)
{
    // QUrl puts the scheme in lower case, so one typed in capitals passes; text without a scheme
    // fails. The trimmed text is returned, not the parsed form.
    const QString a = platform::GetSetting(kApp, kSection, key).trimmed();
    const QUrl url(a, QUrl::StrictMode);
    const bool web = url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    return web ? a : QString();
}

QString HelpPageKey(HelpPage page)
{
    return page == HelpPage::SpeechVoices ? QStringLiteral("SpeechVoicesPage") : QStringLiteral("MediaRepairPage");
}

void OpenOrTell(const QUrl& page, const QString& missing)
{
    if (page.isValid())
        platform::ShellOpenWebPage(page);
    else
        platform::MsgBox(missing, platform::vbOKOnly);
}
}  // namespace

QString HomePageAddress()
{
    return WebSite(QStringLiteral("HomePage"));
}

void SetHomePageAddress(const QString& address)
{
    platform::SaveSetting(kApp, kSection, QStringLiteral("HomePage"), address);
}

QString VoicePackSite(int page)
{
    return page == 1 || page == 2 ? WebSite(VoicePackKey(page)) : QString();
}

void SetVoicePackSite(int page, const QString& address)
{
    if (page == 1 || page == 2)
        platform::SaveSetting(kApp, kSection, VoicePackKey(page), address);
}

QString HelpPageAddress(HelpPage page)
{
    return WebSite(HelpPageKey(page));
}

void SetHelpPageAddress(HelpPage page, const QString& address)
{
    platform::SaveSetting(kApp, kSection, HelpPageKey(page), address);
}

void OpenHomePage()
{
    const QString site = HomePageAddress();
    OpenOrTell(site.isEmpty() ? QUrl() : QUrl(site), QStringLiteral("没有设置主页地址。"));
}

void OpenVoicePackPage(int page)
{
    const QString site = VoicePackSite(page);
    // The stored address is only the site; the page's path is joined to it here. A joined address
    // that is not valid brings the same message.
    OpenOrTell(site.isEmpty() ? QUrl() : platform::WebAddress(site, QStringLiteral("/mp3.htm")),
               QStringLiteral("没有设置离线语音包下载地址。"));
}

void OpenHelpPage(HelpPage page)
{
    const QString address = HelpPageAddress(page);
    OpenOrTell(address.isEmpty() ? QUrl() : QUrl(address),
               page == HelpPage::SpeechVoices ? QStringLiteral("没有设置语音帮助页的地址。")
                                              : QStringLiteral("没有设置默认发音引擎修复帮助页的地址。"));
}
