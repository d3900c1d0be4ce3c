/*
 * Connects menu items to their handlers and shows the reference windows modeless, with the main
 * window as their owner. The menu items are looked up by name when connect() runs, so they have to
 * exist by then; one that is not found is simply left without a handler.
 */
#include "reference/reference.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "platform/shell.h"
#include "platform/vb.h"
#include "reference/grammar_window.h"
#include "reference/phonetic_chart.h"
#include "reference/text_viewer.h"
#include "reference/web_pages.h"

void Reference::connect()
{
    if (platform::Menu* item = app().Form4().MoreSoftware.Find(QStringLiteral("tsn")))
        item->Click = [this] { tsn_Click(); };
    if (platform::Menu* item = app().Form4().MoreSoftware.Find(QStringLiteral("WebSite")))
        item->Click = [this] { WebSite_Click(); };
}

void Reference::ShowPhoneticChart()
{
    app().Form19().Show(platform::vbModeless, &w);
}

void Reference::ShowGrammar()
{
    app().Form5().Show(platform::vbModeless, &w);
}

void Reference::ShowInformation(const QString& title, const QString& path)
{
    app().Form11().ShowDocument(&w, title, ProgramPath(path));
}

void Reference::tsn_Click()
{
    // isFile() also accepts a link that leads to a file, so links are ruled out by a test of their
    // own.
    const QFileInfo page(ProgramPath(QStringLiteral("\\SETTING\\question.htm")));
    if (page.isFile() && !page.isSymLink())
        platform::ShellOpenPath(page.absoluteFilePath());
}

void Reference::WebSite_Click()
{
    OpenHomePage();
}
