#include "wordcard/wordcard.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

namespace {
using platform::Image;
using platform::Label;
using platform::RightOf;

const char* const kStarTexts[] = {"", "一星级低频词", "二星级低频词", "三星级中频词", "四星级高频词", "五星级高频词"};
const char* const kExamTags[] = {"(初中)", "(高中)", "(四级)", "(六级)", "(雅思)", "(托福)", "(GRE)"};

// A star picture from \Bitmap\; a picture that cannot be loaded leaves the image without one.
void LoadStars(Image& image, const char* kind, int star, const char* ext)
{
    const QString path = ProgramPath(QStringLiteral("\\Bitmap\\%1%2.%3").arg(QLatin1String(kind)).arg(star).arg(QLatin1String(ext)));
    image.LoadPicture(path);
}

// An image without a picture keeps a sliver of 15 twips.
void ClearStars(Image& image)
{
    image.LoadPicture(QString());
    image.SetWidth(15);
}
}  // namespace

// The highest star list that holds the word: 5 to 1, 0 for none.
int WordCard::StarOf(const QString& word) const
{
    const Form4& lists = app().Form4();
    const QString* const stars[] = {&lists.WordLevel1, &lists.WordLevel2, &lists.WordLevel3, &lists.WordLevel4,
                                    &lists.WordLevel5};
    for (int star = 5; star >= 1; --star)
        if (InLevelList(*stars[star - 1], word))
            return star;
    return 0;
}

// The tag of the first exam list that holds the word, "" for none.
QString WordCard::ExamTagOf(const QString& word) const
{
    const Form4& lists = app().Form4();
    const QString* const sorts[] = {&lists.WordSort1, &lists.WordSort2, &lists.WordSort3, &lists.WordSort4,
                                    &lists.WordSort5, &lists.WordSort6, &lists.WordSort7};
    for (int k = 0; k < 7; ++k)
        if (InLevelList(*sorts[k], word))
            return QString::fromUtf8(kExamTags[k]);
    return QString();
}

// The star and the exam level of the current word's base form on every place that shows them:
// the card, word browse, word fill-in, the hint panel's word slot, the new-word list and the
// word-level tip.
void WordCard::SetWordLevel()
{
    WordPictureForm& card = Card();
    Form26& tip = app().Form26();
    ResetLevelPictures();
    const int star = StarOf(w.WordTokenBase);
    if (star > 0) {
        w.Label7(0).SetCaption(QString::fromUtf8(kStarTexts[star]));
        LoadStars(card.IconImage(WordPictureForm::kFrequencyStars), "word", star, "bmp");
        card.IconImage(WordPictureForm::kFrequencyStars).SetVisible(true);
        LoadStars(w.IconImage(kHintWordStars), "wordcue", star, "bmp");
        LoadStars(tip.IconImage(Form26::kStars), "word", star, "gif");
        tip.Label2.SetCaption(QStringLiteral("%1星").arg(star));
        for (int k : {kBrowseStars, kFillInStars, kWordListStars})
            LoadStars(w.IconImage(k), "word", star, "gif");
    }
    w.Label1(kBrowseLevelTag).SetCaption(ExamTagOf(w.WordTokenBase));
    ShowLevelTexts();
    PlaceFillInLevel();
    SetLevelPicture();
}

void WordCard::ResetLevelPictures()
{
    WordPictureForm& card = Card();
    Form26& tip = app().Form26();
    for (int k = 0; k <= 4; ++k) {
        w.Label7.Load(k);           // the star texts are held in five labels of the main window
        w.Label7(k).SetCaption(QString());
    }
    for (int k = WordPictureForm::kFrequencyStars; k <= WordPictureForm::kPartStars1 + 2; ++k) {
        ClearStars(card.IconImage(k));
        card.IconImage(k).SetVisible(false);
    }
    for (int k = 0; k < 3; ++k)
        card.Picture7(WordPictureForm::kPartTagBox1 + k).SetVisible(false);
    ClearStars(w.IconImage(kHintWordStars));
    ClearStars(tip.IconImage(Form26::kStars));
    tip.Label2.SetCaption(QString());
    tip.Label2.SetWidth(15);
    for (int k : {kBrowseStars, kFillInStars, kWordListStars})
        ClearStars(w.IconImage(k));
}

// The exam tag on every place, the tip's text without its brackets, and the boxes' widths and
// places on the hint panel's word slot and the tip.
void WordCard::ShowLevelTexts()
{
    WordPictureForm& card = Card();
    Form26& tip = app().Form26();
    const double r = w.DpiRatio;
    const QString tag = ExamTagOf(w.WordTokenBase);
    w.Picture7(kBrowseLevelTagBox).SetWidth(w.Label1(kBrowseLevelTag).Width() + 15 * r);
    card.Label1(WordPictureForm::kExamLevelText).SetCaption(tag);
    card.Picture7(WordPictureForm::kExamLevelTag).SetWidth(w.Picture7(kBrowseLevelTagBox).Width());
    w.Label1(kFillInLevelTag).SetCaption(tag);
    w.Label1(kLevelExamTag).SetCaption(tag);
    QString tipText = u'/' + Replace(Mid(tag, 2), QStringLiteral(")"), QString());
    if (tipText == QStringLiteral("/"))
        tipText.clear();
    if (tip.Label2.Caption().isEmpty())
        tipText.remove(u'/');
    Label& tipTag = tip.Label1(Form26::kExamText);
    tipTag.SetCaption(tipText);
    w.Picture7(kLevelLabelsHolder).SetWidth(w.Picture7(kBrowseLevelTagBox).Width());
    tip.Picture7(Form26::kExamBox).SetWidth(tipTag.Width());
    const bool newWord = !w.bmf.isEmpty();
    w.Picture7(kWordLevelHolder).SetWidth(newWord ? 800 * r : 15 * r);
    tip.Picture7(Form26::kLabelsHolder)
        .SetWidth(newWord ? (tip.Label1(Form26::kMasteredTick).Visible() ? 670 : 400) * r : 15 * r);
    const Image& slot = w.IconImage(kHintWordStars);
    const bool starred = card.IconImage(WordPictureForm::kFrequencyStars).Visible();
    w.Picture7(kLevelLabelsHolder).SetLeft(RightOf(slot) + (starred ? 90 : -60) * r);
    tip.Picture7(Form26::kExamBox).SetLeft(RightOf(tip.Label2));
    w.Picture7(kWordLevelHolder).SetLeft(RightOf(w.Picture7(kLevelLabelsHolder)));
    tip.Picture7(Form26::kLabelsHolder).SetLeft(RightOf(tip.Picture7(Form26::kExamBox)));
    w.Label1(kLevelMasteredTick).SetLeft(RightOf(w.Label1(kLevelStudyCount)) + 30 * r);
    tip.Label1(Form26::kMasteredTick).SetLeft(RightOf(tip.Label1(Form26::kStudyCount)) + 30 * r);
    w.Picture7(kLevelLabelsHolder).SetTop(slot.Top() - 15 * r);
    tip.Picture7(Form26::kExamBox).SetTop(tip.Label2.Top() - 15 * r);
}

// The star pictures of the two word screens show exactly when the word has a star; the fill-in
// screen's tag box and study badge follow its star picture.
void WordCard::PlaceFillInLevel()
{
    const double r = w.DpiRatio;
    const bool starred = Card().IconImage(WordPictureForm::kFrequencyStars).Visible();
    w.IconImage(kBrowseStars).SetVisible(starred);
    w.IconImage(kFillInStars).SetVisible(starred);
    const Image& stars = w.IconImage(kFillInStars);
    platform::PictureBox& box = w.Picture7(kFillInLevelTagBox);
    box.SetWidth(w.Picture7(kBrowseLevelTagBox).Width());
    box.SetLeft(RightOf(stars) + (stars.Visible() ? 60 : -90) * r);
    box.SetTop(stars.Top());
    platform::PictureBox& badge = w.Picture7(kFillInNewWordTag);
    badge.SetLeft(RightOf(box));
    badge.SetWidth(RightOf(w.Label1(kFillInMasteredTick)) + 90 * r);
    badge.SetTop(box.Top() - 15 * r);
    w.Label1(kFillInMasteredTick).SetLeft(RightOf(w.Label1(kFillInStudyCount)) + 30 * r);
}

// The grade of the phrase part pressed on the card, written into all three rows; the caller shows
// the pressed row's marks.
void WordCard::nsk()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    for (int row = 0; row < 3; ++row) {
        ClearStars(card.IconImage(WordPictureForm::kPartStars1 + row));
        card.IconImage(WordPictureForm::kPartStars1 + row).SetVisible(false);
        card.Label1(WordPictureForm::kPartTag1 + row).SetCaption(QString());
    }
    const QString tag = ExamTagOf(w.CurrentWordCut);
    const int star = StarOf(w.CurrentWordCut);
    for (int row = 0; row < 3; ++row) {
        card.Label1(WordPictureForm::kPartTag1 + row).SetCaption(tag);
        w.Label7(row + 1).SetCaption(star > 0 ? QString::fromUtf8(kStarTexts[star]) : QString());
        if (star > 0)
            LoadStars(card.IconImage(WordPictureForm::kPartStars1 + row), "word", star, "bmp");
    }
    const double boxWidth = card.Label1(WordPictureForm::kPartTag1).Width() + 15 * r;
    for (int row = 0; row < 3; ++row) {
        const Image& stars = card.IconImage(WordPictureForm::kPartStars1 + row);
        platform::PictureBox& box = card.Picture7(WordPictureForm::kPartTagBox1 + row);
        box.Move(RightOf(stars) + 60 * r, stars.Top() - 15 * r, boxWidth);
        if (w.Label7(row + 1).Caption().isEmpty())
            card.IconImage(WordPictureForm::kPartStars1 + row).SetVisible(false);
        if (tag.isEmpty())
            box.SetVisible(false);
    }
    FitPartLevelTags();
}

// A pressed part's tag never sticks out of the card: the card widens to keep 30 beside it.
void WordCard::FitPartLevelTags()
{
    WordPictureForm& card = Card();
    for (int row = 0; row < 3; ++row) {
        const double need = RightOf(card.Picture7(WordPictureForm::kPartTagBox1 + row)) + 30 * w.DpiRatio;
        if (need > card.Width())
            card.SetWidth(need);
    }
    card.ModeShape(WordPictureForm::kBorder).SetWidth(card.Width());
}

void WordCard::skl()
{
    HideCard();
    w.playback.VoicePause();
    platform::MsgBox(QStringLiteral("软件根据权威的柯林斯英语词典高频词汇和分级方法，科学选取英语常用词汇14000余个，"
                                    "按词频分级排列为五级，其中五星级、四星级、三星级高频和中频词（共3000余个）需重点记忆。"),
                     platform::vbInformation, QStringLiteral("提示"));
}

// The word-level tip from left to right: star picture and text, exam level ("无分级" without
// either), the study badge; then its width and border.
void WordCard::SetLevelPicture()
{
    Form26& tip = app().Form26();
    const double r = w.DpiRatio;
    platform::PictureBox& exam = tip.Picture7(Form26::kExamBox);
    platform::PictureBox& badge = tip.Picture7(Form26::kLabelsHolder);
    Label& text = tip.Label1(Form26::kExamText);
    const Image& stars = tip.IconImage(Form26::kStars);
    tip.IconImage(Form26::kStars).SetVisible(true);
    // The star text stands right of the star picture, where both read.
    tip.Label2.SetLeft(stars.Left() + (tip.Label2.Width() == 15 ? 0 : stars.Width() + 30 * r));
    tip.Label2.SetVisible(true);
    exam.SetVisible(true);
    exam.SetLeft(RightOf(tip.Label2));
    badge.SetLeft(RightOf(exam));
    badge.SetVisible(true);
    tip.Label1(Form26::kMasteredTick).SetLeft(RightOf(tip.Label1(Form26::kStudyCount)) + 30 * r);
    const bool starless = tip.Label2.Width() == 15;
    if (starless) {
        if (text.Caption().isEmpty()) {
            text.SetCaption(QStringLiteral("无分级"));
            exam.SetWidth(text.Width() + 30 * r);
        }
        exam.SetLeft(30 * r);
        badge.SetLeft(RightOf(exam));
    } else if (text.Caption().isEmpty()) {
        badge.SetLeft(exam.Left() + 15 * r);
        exam.SetWidth(15 * r);
    }
    badge.SetWidth(w.bmf.isEmpty() ? 15 * r : (tip.Label1(Form26::kMasteredTick).Visible() ? 670 : 400) * r);
    tip.SetWidth(RightOf(badge) + 15 * r);
    tip.Shape1.Move(0, 0, tip.Width(), tip.Height());
}
