#include "notebook/favourites_window.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "notebook/favourites.h"
#include "platform/place_controls.h"
#include "platform/save_notice.h"
#include "platform/vb.h"

namespace {
// What a row shows: the record's text before its first "#", course "/" title.
QString ShownText(const QString& record)
{
    const int hash = NthSeparator(record, u'#', 1);
    return hash > 0 ? Left(record, hash - 1) : record;
}

// The rows' order: by shown text in Chinese collation without regard to case, pinned to one
// locale so that the order does not change with the machine; equal texts by their records. Each
// text's sort key is made once, so a long list costs no collation per comparison.
std::vector<int> SortedRows(const QStringList& records)
{
    QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(records.size()));
    for (const QString& record : records)
        keys.push_back(collator.sortKey(ShownText(record)));
    std::vector<int> rows(size_t(records.size()));
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int byText = keys[size_t(a)].compare(keys[size_t(b)]);
        return byText != 0 ? byText < 0 : records[a] < records[b];
    });
    return rows;
}

}  // namespace

Form34::Form34() : ToolWindow("Form34.IconImage")
{
    Design();
    List2.DblClick = [this] { Command2_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void Form34::Design()
{
    Move(0, 0, 7950, 5490);
    DesignTitleBand(QStringLiteral("课文收藏夹"), Label10, {105, 148, 405, 165, 7305});
    Picture1.SetContainer(this);
    Picture1.SetBorderStyle(0);
    Picture1.Move(90, 555, 7755, 4425);
    List2.SetContainer(&Picture1);
    List2.SetFont({QStringLiteral("新宋体"), 9});
    List2.Move(-15, -15, 7785, 4455);
    Shape1.SetContainer(this);
    Shape1.SetBorderColor(0x00D2BAA3);
    Image1.SetContainer(this);
    Image1.Move(90, 5100, 240, 240);
    platform::PlaceLabel(Label8, *this, QStringLiteral("双击列表中的课程即可进入学习"), 390, 5145);
    platform::PlaceButton(Command2, *this, QStringLiteral("进入"), 5340, 5040, 1245, 360);
    platform::PlaceButton(Command3, *this, QStringLiteral("删除"), 6615, 5040, 1245, 360);
}

void Form34::Form_Load()
{
    Image1.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    LoadFrame(QStringLiteral("face04.jpg"));
    CentreOnScreen();
    PlaceOutline(Shape1, Picture1);
    FillList();
}

void Form34::FillList()
{
    bool tooLarge = false;
    records_ = FavouriteRecords(ReadFavourites(nullptr, &tooLarge));
    if (tooLarge)
        platform::TellTooLarge(FavouritesPath());
    List2.Clear();
    for (int row : SortedRows(records_)) {
        List2.AddItem(ShownText(records_[row]));
        List2.SetItemData(List2.NewIndex(), row);
    }
    const bool any = List2.ListCount() > 0;
    if (any)
        List2.SetListIndex(0);
    Command2.SetEnabled(any);
    Command3.SetEnabled(any);
}

// "进入": the chosen favourite's lesson opens and the window closes.
void Form34::Command2_Click()
{
    const int row = List2.ListIndex();
    if (row < 0 || List2.ItemData(row) < 0 || List2.ItemData(row) >= records_.size())
        return;
    if (app().Form1().notebook.EnterFavourite(records_[int(List2.ItemData(row))]))
        app().Form34.Unload();
}

// "删除": every record equal to the chosen one leaves the file, read afresh since the main window
// may have added favourites meanwhile.
void Form34::Command3_Click()
{
    const int row = List2.ListIndex();
    if (row < 0 || List2.ItemData(row) < 0 || List2.ItemData(row) >= records_.size())
        return;
    const QString chosen = records_[int(List2.ItemData(row))];
    bool unreadable = false;
    const QStringList records = FavouriteRecords(ReadFavourites(&unreadable));
    if (unreadable)
        return;
    QString text = QStringLiteral("*");
    for (const QString& record : records)
        if (record != chosen)
            text += record + u'*';
    SaveFavourites(text);
    FillList();
}

void Form34::ExitCommand_Click()
{
    app().Form34.Unload();
}
