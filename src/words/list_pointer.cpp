#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "notebook/notebook_course.h"
#include "platform/vb.h"
#include "records/count_tag.h"
#include "textview/controls.h"

// The list's study mode shows the English column (word and phonetic) in modes 0 and 1, the
// Chinese column (meaning) in 0 and 2; a click on a shown column reads the word.
bool Words::ColumnShown(ListColumn column) const
{
    const int mode = w.WordStudyIndex;
    return mode == 0 || mode == (column == ListColumn::English ? 1 : 2);
}

// A press on a row makes its word current and arms the long press (word fill-in with Alt held);
// a right press opens the list menu.
void Words::ListRow_MouseDown(ListColumn column, int k, int Button)
{
    w.SeeMode = 2;
    if (Button == platform::vbLeftButton)
        w.Timer25(w.AllMiniWord ? kListLongPressFillInJob : kListLongPressBrowseJob).SetEnabled(true);
    w.ListRowIndex = k;
    WordInLesson();
    if (Button == platform::vbLeftButton && ColumnShown(column))
        w.WordReadImage(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_1.gif")));
    if (Button == platform::vbRightButton) {
        PrepareListMenu();
        PopListMenu();
    }
}

// A release before the long press fires cancels it; with Ctrl held the row's word goes to the
// online dictionary.
void Words::ListRow_MouseUp(int k, int Button)
{
    if (w.AllSetWord)
        LookUpOnline(w.WordEnglishLabel(k).Caption());
    w.Timer25(kListLongPressBrowseJob).SetEnabled(false);
    if (Button == platform::vbLeftButton)
        w.Timer25(kListLongPressFillInJob).SetEnabled(false);
}

// A click reads the word where the column shows, else reveals or hides the column's cells; then
// the word's level tags come up beside the row and one study is counted.
void Words::ListRow_Click(ListColumn column, int k)
{
    w.MenuWordSen = false;
    if (app().Form32.Loaded())
        app().Form32().Hide();
    if (ColumnShown(column)) {
        w.WordReadImage(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_0.gif")));
        ReadWord();
    } else {
        ToggleListCells(column, k);
    }
    w.Picture7(kWordSentencePanel).SetVisible(false);
    w.modes.SetFoc();
    const double r = w.DpiRatio;
    platform::Label& starText = w.Label1(kWordListFrequencyText);
    starText.SetCaption(w.Label7(0).Caption());
    platform::PictureBox& stars = w.Picture7(kWordListFrequencyTip);
    // The star text follows the star picture, one to five stars wide, and the tag ends after it.
    const platform::Image& picture = w.IconImage(kWordListStars);
    starText.SetLeft(picture.Left() + picture.Width() + 45 * r);
    stars.SetWidth(starText.Left() + starText.Width() + 60 * r);
    stars.SetVisible(!w.Label7(0).Caption().isEmpty());
    w.Picture7(kWordListCountTip).SetVisible(true);
    stars.Move(w.WordAddImage(k).Left() + 375 * r, w.WordAddImage(k).Top() + 30 * r);
    SetListLevel();
    WordStudyAdd();
}

// The hidden cells of a row's column show in their templates' colours again, or the shown ones
// take the page colour; the word cell decides for the English column.
void Words::ToggleListCells(ListColumn column, int k)
{
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    if (column == ListColumn::English) {
        const bool shown = w.WordEnglishLabel(k).ForeColor() == w.WordEnglishLabel(0).ForeColor();
        w.WordEnglishLabel(k).SetForeColor(shown ? page : w.WordEnglishLabel(0).ForeColor());
        w.WordPronLabel(k).SetForeColor(shown ? page : w.WordPronLabel(0).ForeColor());
        return;
    }
    const bool shown = w.WordChineseLabel(k).ForeColor() == w.WordChineseLabel(0).ForeColor();
    w.WordChineseLabel(k).SetForeColor(shown ? page : w.WordChineseLabel(0).ForeColor());
}

// The exam tag after the star tag (in its place when the word has no star), the count box after
// the exam tag.
void Words::SetListLevel()
{
    const double r = w.DpiRatio;
    w.Label1(kWordListLevelText).SetCaption(w.Label1(kBrowseLevelTag).Caption());
    platform::PictureBox& stars = w.Picture7(kWordListFrequencyTip);
    platform::PictureBox& level = w.Picture7(kWordListLevelTip);
    platform::PictureBox& count = w.Picture7(kWordListCountTip);
    level.SetWidth(w.Picture7(kBrowseLevelTagBox).Width());
    level.SetLeft(w.Label7(0).Caption().isEmpty() ? stars.Left() : stars.Left() + stars.Width() + 30 * r);
    level.SetTop(stars.Top() - 15 * r);
    count.Move(level.Left() + level.Width(), level.Top());
    level.SetVisible(!w.Label1(kWordListLevelText).Caption().isEmpty());
    count.SetVisible(true);
}

// The pointer over a row: in the listening mode a row whose word is hidden is read after a
// moment, once until another row is armed; the frame marks the row there; moving to another row
// closes the tags and a tip not opened from the menu.
void Words::ListRow_MouseMove(int k, platform::Label& click)
{
    w.ViewMode = 2;
    const bool hidden = w.WordEnglishLabel(k).ForeColor() != w.WordEnglishLabel(0).ForeColor();
    if (w.WordStudyIndex == 3 && hidden) {
        if (k != w.ListHoverWord) {
            w.Timer25(kListHoverReadJob).SetEnabled(false);
            w.ListRowIndex = k;
            w.Timer25(kListHoverReadJob).SetEnabled(true);
            if (!w.MenuWordSen)
                w.Picture7(kWordSentencePanel).SetVisible(false);
        }
        w.ListHoverWord = k;
    }
    const double r = w.DpiRatio;
    platform::Shape& frame = w.ModeShape(kWordListRowMarker);
    if (frame.Left() != click.Left() - 30 * r || frame.Top() != click.Top())
        frame.Move(click.Left() - 30 * r, click.Top(), click.Width() + 30 * r, click.Height() + 15 * r);
    frame.SetVisible(w.WordStudyIndex == 3);
    if (k != w.LastHoverWordIndex) {
        HideListTags();
        if (!w.MenuWordSen)
            w.Picture7(kWordSentencePanel).SetVisible(false);
    }
    w.LastHoverWordIndex = k;
}

void Words::HideListTags()
{
    for (int tag : {kWordListFrequencyTip, kWordListLevelTip, kWordListCountTip})
        w.Picture7(tag).SetVisible(false);
}

void Words::WordListPicture_MouseMove()
{
    LeaveListRows();
}

void Words::LeaveListRows()
{
    if (w.WordStudyIndex == 3)
        w.Timer25(kListHoverReadJob).SetEnabled(false);
    if (w.CurrentBook == NotebookCourse()) {
        w.SenSetWord = false;
        w.AllSetWord = false;
        w.CtrlHeld = false;
        w.ShiftHeld = false;
    }
    HideListTags();
}

void Words::WordListPicture_Click()
{
    w.SeeMode = 2;
    w.MenuWordSen = false;
    w.modes.SetFoc();
    w.wordcard.HideCard();
    w.Picture7(kWordSentencePanel).SetVisible(false);
}

// The row's icon: its word becomes current and the list menu is prepared; held, it opens word
// fill-in; released, the menu pops up on the full text.
void Words::WordAddImage_MouseDown(int k, int Button)
{
    w.ViewMode = 2;
    w.SeeMode = 2;
    w.ListRowIndex = k;
    WordInLesson();
    PrepareListMenu();
    if (Button == platform::vbLeftButton)
        w.Timer25(kListLongPressFillInJob).SetEnabled(true);
}

void Words::WordAddImage_MouseUp(int Button)
{
    if (Button == platform::vbLeftButton)
        w.Timer25(kListLongPressFillInJob).SetEnabled(false);
    if (w.ModeIndex == FullTextMode)
        PopListMenu();
}
