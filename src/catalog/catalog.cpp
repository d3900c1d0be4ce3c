#include "catalog/catalog.h"

#include "app/app.h"
#include "app/form1.h"

void Catalog::connect()
{
    w.TreeView1.NodeClick = [this](platform::Node& node) { TreeView1_NodeClick(node); };
    w.TreeView1.MouseMove = [this](int b, int s, double x, double y) { TreeView1_MouseMove(b, s, x, y); };
}

void Catalog::StartVoiceDownload()
{
    app().DownLoadForm().Restart();
}
