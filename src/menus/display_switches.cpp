#include "menus/menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "sentence/controls.h"
#include "wordcard/word_card.h"

namespace {
const QString kShowChinese = QStringLiteral("显示中文"), kHideChinese = QStringLiteral("隐藏中文");
constexpr int kCustomPointer = 99;

QString TickPicture(bool on)
{
    return ProgramPath(on ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg"));
}

// A Chinese switch with a cover: its flag, the line, the cover and the menu item.
struct CoverSwitch
{
    int& flag;
    platform::Label& line;
    platform::Label& cover;
    platform::Menu& item;
};

std::vector<CoverSwitch> CoverSwitches(Form1& w, Form2& m)
{
    return {{w.WordChineseCheck, w.WriteWordChineseLabel, w.Label1(kDictationChineseMask), m.SenSetChinese},
            {w.ClickChineseCheck, w.ClickWordChineseLabel, w.Label1(kRecallChineseMask), m.ClickSetChinese},
            {w.GetChineseCheck, w.Label1(kFillInChineseLine), w.Label1(kFillInChineseMask), m.GetChinese},
            {w.OrderChineseCheck, w.Label1(kOrderingChineseLine), w.Label1(kOrderingChineseMask), m.OrderSetChinese},
            {w.BackChineseCheck, w.Label1(kReverseChineseLine), w.Label1(kReverseChineseMask), m.BackSetChinese}};
}

// A word hint of word fill-in: its item, its row and the word card's label it shows.
struct WordHint
{
    platform::Menu& item;
    int row;
    platform::Label& source;
    const char* padding;
};
}  // namespace

void Menus::ConnectDisplaySwitches()
{
    Form2& m = app().Form2();
    for (const CoverSwitch& s : CoverSwitches(w, m))
        s.item.Click = [this, &item = s.item] { CoverSwitch_Click(item); };
    m.SenModeChinese.Click = [this] { SenModeChinese_Click(); };
    m.SetChineseText.Click = [this] { SetChineseText_Click(); };
    m.SetEnglishText.Click = [this] { SetEnglishText_Click(); };
    for (platform::Menu* hint : {&m.CurrentWordEnglish, &m.CurrentWordChinese, &m.CurrentWordPron})
        hint->Click = [this, hint] { WordHint_Click(*hint); };
    m.CurrentWordRead.Click = [this] { CurrentWordRead_Click(); };
}

// Shown: the line shows and the cover hides. Hidden (from any flag but 0): the line hides under
// its cover, with the custom pointer that stays when the line shows again.
void Menus::CoverSwitch_Click(platform::Menu& item)
{
    for (const CoverSwitch& s : CoverSwitches(w, app().Form2())) {
        if (&s.item != &item)
            continue;
        const bool show = s.flag == 0;
        s.item.Caption = show ? kHideChinese : kShowChinese;
        if (!show)
            s.line.SetMousePointer(kCustomPointer);
        s.line.SetVisible(show);
        s.cover.SetVisible(!show);
        s.flag = show ? 1 : 0;
    }
}

// Sentence study's note box goes with its Chinese line; a flag other than 1 counts as hidden.
void Menus::SenModeChinese_Click()
{
    const bool show = w.SenChineseCheck != 1;
    w.SenChineseCheck = show ? 1 : 0;
    app().Form2().SenModeChinese.Caption = show ? kHideChinese : kShowChinese;
    w.SenChineseCheckImage.LoadPicture(TickPicture(show));
    if (!show)
        w.SenChineseLabel.SetMousePointer(kCustomPointer);
    w.SenChineseLabel.SetVisible(show);
    w.Label1(kSentenceChineseMask).SetVisible(!show);
    w.NoneNotePicture.SetVisible(show && w.SenNoteText.Text().isEmpty());
    w.SenNoteText.SetVisible(show);
}

// Free typing has no cover: its Chinese line shows the masked copy in the cover's colour.
void Menus::SetChineseText_Click()
{
    const bool show = w.WriteChineseCheck != 1;
    w.WriteChineseCheck = show ? 1 : 0;
    w.ChineseCheckImage.LoadPicture(TickPicture(show));
    if (show) {
        w.WriteSenChineseLabel.SetCaption(w.SenChineseLabel.Caption());
        w.WriteSenChineseLabel.SetForeColor(platform::vbBlack);
    } else {
        const platform::Label& cover = w.Label1(kSentenceChineseMask);
        w.WriteSenChineseLabel.SetCaption(cover.Caption());
        w.WriteSenChineseLabel.SetForeColor(cover.ForeColor());
    }
    app().Form2().SetChineseText.Caption = show ? kHideChinese : kShowChinese;
}

// Hidden, the sentence's letters become "_" in the line and its box; shown, it is the sentence.
void Menus::SetEnglishText_Click()
{
    const bool show = w.WriteEnglishCheck != 1;
    w.WriteEnglishCheck = show ? 1 : 0;
    w.EnglishCheckImage.LoadPicture(TickPicture(show));
    platform::Menu& item = app().Form2().SetEnglishText;
    if (!show) {
        w.dictation.SetWriteSenEnglishLabel();
        item.Caption = QStringLiteral("显示英文");
        return;
    }
    const QString sentence = w.SenEnglishTextLabel.Caption();
    w.WriteSenEnglishLabel.SetCaption(sentence);
    item.Caption = QStringLiteral("隐藏英文");
    w.WriteSenEnglishLabel.SetFontName(QStringLiteral("Arial"));
    w.RichTextBox2.SetText(sentence);
    w.RichTextBox2.SetFontName(QStringLiteral("Arial"));
}

// The hint rows close up again after one empties or fills.
void Menus::WordHint_Click(platform::Menu& item)
{
    Form2& m = app().Form2();
    WordPictureForm& card = app().WordPictureForm();
    const WordHint hints[] = {{m.CurrentWordEnglish, 0, card.WordEnglishTextLabel, "  "},
                              {m.CurrentWordChinese, 1, card.WordChineseTextLabel, "  "},
                              {m.CurrentWordPron, 2, card.WordPronTextLabel, "   "}};
    for (const WordHint& h : hints) {
        if (&h.item != &item)
            continue;
        platform::Label& row = w.CurrentWordTextLabel(h.row);
        h.item.Checked = !h.item.Checked;
        if (h.item.Checked) {
            row.SetCaption(h.source.Caption() + QString::fromLatin1(h.padding));
        } else {
            row.SetCaption(QString());
            row.SetWidth(15 * w.DpiRatio);
        }
    }
    w.words.SetCue();
}

void Menus::CurrentWordRead_Click()
{
    platform::Menu& item = app().Form2().CurrentWordRead;
    item.Checked = !item.Checked;
    if (item.Checked)
        w.words.ReadWord();
}
