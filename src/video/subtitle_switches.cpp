#include "video/subtitle_switches.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "video/subtitle_bar.h"

namespace {
// The English words: no relayout, since neither the Chinese line nor the bar's height depends on them.
void ShowEnglish(Form1& w, bool shown)
{
    w.VideoEnglishCheck = shown ? 1 : 0;
    w.Image12.LoadPicture(ProgramPath(shown ? QStringLiteral("\\Bitmap\\EnglishCheck_1.jpg")
                                            : QStringLiteral("\\Bitmap\\EnglishCheck_0.jpg")));
    app().Form2().VideoSetEnglish.Caption = shown ? QStringLiteral("关闭英文字幕") : QStringLiteral("显示英文字幕");
    Form15& bar = app().Form15();
    for (int i = Form15::kFirstWord; i <= w.SenWordCount; ++i)
        bar.Label1(i).SetVisible(shown);
}

// The Chinese line; the bar's height follows it, so the bar is laid out again.
void ShowChinese(Form1& w, bool shown)
{
    w.VideoChineseCheck = shown ? 1 : 0;
    w.Image13.LoadPicture(ProgramPath(shown ? QStringLiteral("\\Bitmap\\ChineseCheck_1.jpg")
                                            : QStringLiteral("\\Bitmap\\ChineseCheck_0.jpg")));
    app().Form2().VideoSetChinese.Caption = shown ? QStringLiteral("关闭中文字幕") : QStringLiteral("显示中文字幕");
    app().Form15().Label2.SetVisible(shown);
    w.video.xdp();
}
}  // namespace

void ConnectSubtitleSwitches(Form1& w)
{
    w.Image12.MouseUp = [&w](int, int, double, double) { ShowEnglish(w, w.VideoEnglishCheck != 1); };
    w.Image13.MouseUp = [&w](int, int, double, double) { ShowChinese(w, w.VideoChineseCheck != 1); };
    Form2& menus = app().Form2();
    menus.VideoSetEnglish.Click = [&w] { ShowEnglish(w, w.VideoEnglishCheck == 0); };
    menus.VideoSetChinese.Click = [&w] { ShowChinese(w, w.VideoChineseCheck == 0); };
}
