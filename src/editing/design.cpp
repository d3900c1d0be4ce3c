/*
 * Lays out the sentence-timing panel on Form1 through shared helpers, each given an array index,
 * the panel and a position. The literal indexes are the element numbers that controls.h names, for
 * example 20 for kTimingEditor, so the two must change together.
 */
#include "app/floating_panels.h"
#include "app/form1.h"

// "语音调整": start and end of the current sentence, and the batch row uncovered by "批量调节>>".
void Form1::DesignEditingControls()
{
    platform::PictureBox& panel = FloatingPanel(*this, 20, 5940, 1875);
    PanelLabel(*this, 124, panel, QStringLiteral("开始点："), 210, 900);
    PanelBox(*this, 0, panel, QString(), 990, 870, 1400);
    PanelButton(*this, 16, panel, QStringLiteral("-"), 2460, 600, 300);
    PanelButton(*this, 17, panel, QStringLiteral("+"), 2460, 978, 300);
    PanelLabel(*this, 123, panel, QStringLiteral("结束点："), 3180, 900);
    PanelBox(*this, 1, panel, QString(), 3960, 870, 1400);
    PanelButton(*this, 18, panel, QStringLiteral("-"), 5415, 600, 300);
    PanelButton(*this, 19, panel, QStringLiteral("+"), 5415, 975, 300);
    PanelButton(*this, 20, panel, QStringLiteral("朗读"), 3225, 1435, 900);
    PanelButton(*this, 21, panel, QStringLiteral("保存"), 4545, 1440, 900);
    // The batch row sits at 1950 to 1980, below the panel's initial height of 1875, so it stays
    // out of sight until the panel grows. This link, at 1500, is inside that height.
    PanelLabel(*this, 234, panel, QStringLiteral("批量调节>>"), 210, 1500);
    PanelLabel(*this, 232, panel, QStringLiteral("从当前句至末句每句调节："), 210, 1980);
    PanelBox(*this, 7, panel, QStringLiteral("+0.5"), 2400, 1950, 700);
    PanelLabel(*this, 233, panel, QStringLiteral("秒"), 3150, 1980);
    PanelButton(*this, 15, panel, QStringLiteral("修改"), 3585, 1950, 900);
    PanelButton(*this, 22, panel, QStringLiteral("×"), 5265, -15, 330);
}
