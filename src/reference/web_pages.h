#pragma once

#include <QString>

// The web pages the help opens. Their addresses are kept in the per-user settings store
// (application "Yarvenly", section "Web"), empty until someone sets them.

// The home page, an http or https address with a host; empty when none is set or it is not one.
QString HomePageAddress();
void SetHomePageAddress(const QString& address);
// The site of voice-pack page 1 (primary) or 2 (alternative); the page is "/mp3.htm" on it.
QString VoicePackSite(int page);
void SetVoicePackSite(int page, const QString& address);

// The program's help pages on the web: more speech voices, and repairing the default media
// engine. Kept beside the home page, http or https with a host, empty until someone sets them.
enum class HelpPage { SpeechVoices, MediaRepair };
QString HelpPageAddress(HelpPage page);
void SetHelpPageAddress(HelpPage page, const QString& address);

// Opens the home page in the browser, or says that no address is set.
void OpenHomePage();
// Opens voice-pack page 1 or 2 in the browser, or says that no address is set.
void OpenVoicePackPage(int page);
// Opens a help page in the browser, or says that no address is set.
void OpenHelpPage(HelpPage page);
