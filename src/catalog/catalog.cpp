/*
 * Binds the course tree's events and a menu item, looked up by name and skipped if absent, to the
 * handlers. The menu item opens the offline voice document; StartVoiceDownload restarts the
 * download window instead.
 */
#include "catalog/catalog.h"

#include "app/app.h"
#include "app/form1.h"
#include "catalog/download_window.h"
#include "menus/menu_holder.h"

void Catalog::connect()
{
    // The lambdas hold a bare this, so the Catalog must outlive these events.
    w.TreeView1.NodeClick = [this](platform::Node& node) { TreeView1_NodeClick(node); };
    w.TreeView1.MouseMove = [this](int b, int s, double x, double y) { TreeView1_MouseMove(b, s, x, y); };
    if (platform::Menu* item = app().Form4().MoreSoftware.Find(QStringLiteral("DownLoadLesson")))
        item->Click = [this] { DownLoadLesson_Click(); };
}

void Catalog::StartVoiceDownload()
{
    app().DownLoadForm().Restart();
}

void Catalog::Label6_Click()
{
    w.reference.ShowInformation(QStringLiteral("离线语音包"), QStringLiteral("\\SETTING\\download.rtf"));
}

void Catalog::DownLoadLesson_Click()
{
    Label6_Click();
}
