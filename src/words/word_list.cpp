#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/records.h"
#include "common/strings.h"

namespace {
const QString kNoPhonetic = QStringLiteral("[]   ");

// The widest of elements 1 to last by their text-fitted width; the template stands first and only
// a strictly wider element replaces it; element 1 when none is wider.
template <typename T>
T& Widest(platform::ControlArray<T>& cells, int last)
{
    int best = 0;
    for (int j = 1; j <= last; ++j)
        if (cells(j).Width() > cells(best).Width())
            best = j;
    return cells(best == 0 ? 1 : best);
}
}  // namespace

// Rebuilds the new-word list under the full text: one row per full-text word in the new-word
// colour, in text order, with the base form of that word's own token and its entry from the
// previous list or the word library; then the columns, the header and the entry store.
void Words::LoadWordList()
{
    const double r = w.DpiRatio;
    HideListRows();
    w.Label1(kWordListRightEdge).SetLeft(w.AllWordMainPicture.Width());
    w.WordListPicture.SetWidth(w.Label1(kWordListRightEdge).Left() + 30 * r);
    w.WordLineLabel(0).SetWidth(w.WordListPicture.Width() - 90 * r);
    w.Label1(kWordListBar).SetWidth(w.WordListPicture.Width());
    w.Label1(kWordListHeader).SetWidth(w.WordLineLabel(0).Width());
    w.WordListPicture.SetHeight(360 * r);
    if (!w.ListWordLibrary.isSharedWith(w.WordData)) {
        w.ListWordData.clear();
        w.ListWordLibrary = w.WordData;
    }
    w.WordListCount = 0;
    w.WordEnglishLabel(0).SetTop(w.Label1(kWordListFontLabel).Height() - w.WordEnglishLabel(0).Height());
    int sentence = 1, before = 0;
    // Only the tokens with a label in the full text (its first 32,767) show a new-word colour.
    const int labels = qMin(w.AllWordCount, w.AllWordTextLabel.UBound());
    for (int i = 1; i <= labels; ++i) {
        const platform::Label& label = w.AllWordTextLabel(i);
        if (label.Caption().startsWith(u'#')) {
            ++sentence;
            before = i;
        } else if (label.ForeColor() == w.WordColor || IsPlainNewWord(label)) {
            AddListRow(TokenField(Token(w.BasicLabel(sentence).Caption(), i - before), 2));
        }
    }
    const platform::Label& lastWord = w.WordEnglishLabel(w.WordListCount);
    w.WordListPicture.SetHeight(lastWord.Top() + lastWord.Height() + 135 * r);
    SetWordTop();
    AlignListColumns();
    // The store holds each row in the library's form: the blanks that pad an empty phonetic are
    // the caption's, and read back they would stand before the meaning, three more at every rebuild.
    w.ListWordData = QStringLiteral("$");
    for (int k = 1; k <= w.WordListCount; ++k)
        w.ListWordData += w.WordEnglishLabel(k).Caption() + RTrim(w.WordPronLabel(k).Caption()) +
                          w.WordChineseLabel(k).Caption() + u'$';
}

// With highlighting off the new words are near-black; they are still new words of the list.
bool Words::IsPlainNewWord(const platform::Label& label) const
{
    return label.ForeColor() == platform::RGB(2, 2, 2) && label.ForeColor() != w.AllWordTextLabel(0).ForeColor();
}

void Words::HideListRows()
{
    for (int k = 1; k <= w.WordEnglishLabel.UBound(); ++k)
        for (platform::Control* cell : ListRow(k))
            cell->SetVisible(false);
}

std::vector<platform::Control*> Words::ListRow(int k)
{
    return {&w.WordEnglishLabel(k), &w.EnglishClickLabel(k), &w.WordChineseLabel(k), &w.ChineseClickLabel(k),
            &w.WordPronLabel(k), &w.WordLineLabel(k), &w.WordReadImage(k), &w.WordAddImage(k)};
}

// Row k below the previous one: the word, its phonetic and meaning centred on it, the click areas
// over the cells and the rule under the row.
void Words::AddListRow(const QString& baseForm)
{
    const double r = w.DpiRatio;
    const int k = ++w.WordListCount;
    // A row used by an earlier list starts again from its template, as a freshly loaded one does.
    for (auto* cells : {&w.WordEnglishLabel, &w.EnglishClickLabel, &w.WordChineseLabel, &w.ChineseClickLabel,
                        &w.WordPronLabel, &w.WordLineLabel})
        if (!cells->Load(k))
            (*cells)(k).CopyDesignFrom((*cells)(0));
    for (auto* icons : {&w.WordReadImage, &w.WordAddImage})
        if (!icons->Load(k))
            (*icons)(k).CopyDesignFrom((*icons)(0));
    platform::Label& word = w.WordEnglishLabel(k);
    word.SetCaption(baseForm);
    FillListEntry(k, baseForm);
    const platform::Label& above = w.WordEnglishLabel(k - 1);
    word.SetTop(above.Top() + above.Height() + 130 * r);
    const double middle = word.Top() + word.Height() / 2;
    for (platform::Label* click : {&w.EnglishClickLabel(k), &w.ChineseClickLabel(k)})
        click->Move(click->Left(), word.Top() - 60 * r, click->Width(), word.Height() + 105 * r);
    for (platform::Label* cell : {&w.WordChineseLabel(k), &w.WordPronLabel(k)})
        cell->SetTop(middle - cell->Height() / 2);
    w.WordLineLabel(k).Move(w.WordLineLabel(k).Left(), word.Top() + word.Height() + 60 * r,
                            w.WordListPicture.Width() - 90 * r);
    w.WordReadImage(k).SetTop(middle - w.WordReadImage(k).Height() / 2);
    w.WordAddImage(k).SetTop(w.WordReadImage(k).Top());
    for (platform::Control* cell : ListRow(k))
        cell->SetVisible(true);
    w.EnglishClickLabel(k).ZOrder(0);
    w.ChineseClickLabel(k).ZOrder(0);
}

// The phonetic and meaning of row k from the previous list's store, else from the word library
// (case-insensitive); the template's captions when neither holds the word.
void Words::FillListEntry(int k, const QString& baseForm)
{
    const QString key = u'$' + baseForm + u'[';
    const QString* source = &w.ListWordData;
    int q = InStr(1, *source, key, Compare::Text);
    if (q == 0) {
        source = &w.WordData;
        q = InStr(1, *source, key, Compare::Text);
    }
    if (q == 0)
        return;
    const int next = InStr(q + 1, *source, QStringLiteral("$"));
    w.WordMid = next == 0 ? Mid(*source, q) : Mid(*source, q, next - q);
    const int open = InStr(w.WordMid, QStringLiteral("["));
    const int close = InStr(w.WordMid, QStringLiteral("]"));
    if (close == 0)
        return;
    const QString phonetic = u'[' + Mid(w.WordMid, open + 1, close - open - 1) + u']';
    w.WordPronLabel(k).SetCaption(phonetic == QStringLiteral("[]") ? kNoPhonetic : phonetic);
    w.WordChineseLabel(k).SetCaption(Mid(w.WordMid, close + 1));
}

// The columns follow the widest word, phonetic and meaning; the header and the reset box follow
// the columns.
void Words::AlignListColumns()
{
    const double r = w.DpiRatio;
    const int last = w.WordListCount;
    const platform::Label& word = Widest(w.WordEnglishLabel, last);
    const platform::Label& phonetic = Widest(w.WordPronLabel, last);
    const platform::Label& meaning = Widest(w.WordChineseLabel, last);
    const double phoneticLeft = word.Left() + word.Width() + 250 * r;
    const double meaningLeft = phonetic.Left() + phonetic.Width() + 250 * r;
    const double iconLeft = meaning.Left() + meaning.Width() + 250 * r;
    const double phoneticWidth = phonetic.Width(), meaningWidth = meaning.Width();
    for (int k = 1; k <= last; ++k) {
        w.WordPronLabel(k).SetLeft(phoneticLeft);
        w.WordChineseLabel(k).SetLeft(meaningLeft);
        w.ChineseClickLabel(k).SetLeft(meaningLeft);
        w.WordAddImage(k).SetLeft(iconLeft);
    }
    PlaceListHeader();
    for (int k = 1; k <= last; ++k) {
        w.WordPronLabel(k).SetAutoSize(false);
        w.WordPronLabel(k).SetWidth(phoneticWidth);
        w.WordChineseLabel(k).SetAutoSize(false);
        w.WordChineseLabel(k).SetWidth(meaningWidth);
        w.EnglishClickLabel(k).SetWidth(w.Label1(kListMeaningTitle).Left() - w.EnglishClickLabel(0).Left());
        w.ChineseClickLabel(k).SetWidth(w.WordAddImage(k).Left() - w.ChineseClickLabel(k).Left());
    }
    w.Picture7(kWordListResetBox).SetLeft(last < 1 ? -5888 * r : w.WordAddImage(1).Left() - 75 * r);
}

void Words::PlaceListHeader()
{
    const double r = w.DpiRatio;
    if (w.WordListCount < 1) {
        w.Label1(kListPhoneticTitle).SetLeft(w.Label1(kListWordTitle).Left() + 1500 * r);
        w.Label1(kListMeaningTitle).SetLeft(w.Label1(kListPhoneticTitle).Left() + 1500 * r);
        return;
    }
    w.Label1(kListPhoneticTitle).SetLeft(w.WordPronLabel(1).Left());
    w.Label1(kListMeaningTitle).SetLeft(w.WordChineseLabel(1).Left());
    w.Label1(kListIconTitle).SetLeft(w.WordAddImage(1).Left());
    for (int k = kListFirstRule; k <= kWordListRightEdge; ++k)
        w.Label1(k).SetHeight(w.WordListPicture.Height());
    w.Label1(kListPhoneticRule).SetLeft(w.WordPronLabel(1).Left() - 60 * r);
    w.Label1(kListMeaningRule).SetLeft(w.WordChineseLabel(1).Left() - 60 * r);
    w.Label1(kListIconRule).SetLeft(w.WordAddImage(1).Left() - 60 * r);
}

// The list's study mode hides its columns by painting them in the page colour; a rebuild or the
// reset button hides again whatever the learner revealed.
void Words::ListMode()
{
    const platform::VbColor plain = w.WordEnglishLabel(0).ForeColor();
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    const int mode = w.WordStudyIndex;
    for (int k = 1; k <= w.WordListCount; ++k) {
        const bool hideWord = mode == 2 || mode == 3;
        const bool hideMeaning = mode == 1 || mode == 3;
        w.WordEnglishLabel(k).SetForeColor(hideWord ? page : plain);
        w.WordPronLabel(k).SetForeColor(hideWord ? page : plain);
        w.WordChineseLabel(k).SetForeColor(hideMeaning ? page : plain);
    }
    if (mode >= 0 && mode <= 3)
        w.Picture7(kWordListResetBox).SetVisible(mode != 0);
    w.ModeShape(kWordListRowMarker).SetVisible(false);
}

// Places the new-word list under the full text and gives the full text its content height, which
// the view's scroll bar follows.
void Words::SetWordTop()
{
    const double r = w.DpiRatio;
    double bottom = 0;
    if (w.AllChineseCheck == 1 && w.AllSenCount >= 1) {
        const platform::Label& chinese = w.AllChineseLabel(w.AllSenCount);
        bottom = chinese.Top() + chinese.Height();
    } else if (w.AllWordCount >= 1) {
        bottom = w.AllWordTextLabel(w.AllWordCount).Top() + w.AllWordTextLabel(1).Height();
    }
    if (w.CloseWord == 0) {
        if (w.AllChineseCheck != 1 && (w.CurrentBook == ProseBook(1) || w.CurrentBook == ProseBook(2))) {
            const platform::Image& picture = w.LessonImage(w.LessonImageIndex);
            bottom = picture.Top() + picture.Height();
        }
        w.WordListPicture.SetVisible(true);
        w.WordListPicture.SetTop(bottom + 135 * r);
        w.AllWordMainPicture.SetHeight(bottom + 90 * r + w.WordListPicture.Height());
    } else {
        w.WordListPicture.SetVisible(false);
        w.AllWordMainPicture.SetHeight(bottom + 90 * r);
    }
    w.textview.SetVScroll();
}
