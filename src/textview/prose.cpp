#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "textview/text_rules.h"

using namespace textrules;
using platform::BottomOf;
using platform::RightOf;

namespace {
constexpr QChar kParagraphMark = u'|';
constexpr QChar kPictureMark = u'{';
constexpr QChar kHeadingMark = u'`';
}  // namespace

bool TextView::IsProseCourse() const
{
    return IsProseBook(w.CurrentBook);
}

// Two editions of book 1 lay their paragraphs out with pictures and speaker labels, and so do the
// even lessons of one more course; every other listed course runs as plain prose.
void TextView::ShowTextMode()
{
    const bool pictures = w.CurrentBook == ProseBook(1) || w.CurrentBook == ProseBook(2)
                          || (w.CurrentBook == ProseBook(22) && w.LessonIndex % 2 == 0);
    if (pictures)
        ProsePictureLayout();
    else
        PlainProseLayout();
}

void TextView::HideSentenceMarks()
{
    const double r = w.DpiRatio;
    Form2& menus = app().Form2();
    menus.ShowIndex.Enabled = false;
    menus.ShowNumForm.Enabled = false;
    w.AllWordMainPicture.Move(0, 0, w.AllWordTextPicture.Width() - 300 * r);
    w.AllWordMoveImage.SetTop(255 * r);
    for (int n = 1; n <= w.AllSenCount; ++n) {
        w.AllChineseLabel(n).SetVisible(false);
        w.SenNumLabel(n).SetVisible(false);
        w.AllVoiceImage(n).SetVisible(false);
        w.NoteImage(n).SetLeft(-580 * r);
        w.KeyImage(n).SetLeft(-580 * r);
    }
}

// Steps 1 and 2 of every label: it follows its predecessor, and a word ending in a small letter
// that runs past the margin starts a continuation line.
void TextView::PlaceProseLabel(int k, double margin)
{
    const double r = w.DpiRatio;
    platform::Label& label = w.AllWordTextLabel(k);
    const platform::Label& prev = w.AllWordTextLabel(k - 1);
    label.Move(RightOf(prev), prev.Top());
    label.SetVisible(true);
    if (EndsWithSmallLetter(label.Caption()) && RightOf(label) > w.AllWordMainPicture.Width() - 300 * r)
        label.Move(margin, label.Top() + label.Height() + 60 * r);
    if (IsClosingLabel(label))
        label.SetLeft(RightOf(prev) - 15 * r);
}

void TextView::PlainProseLayout()
{
    const double r = w.DpiRatio;
    HideSentenceMarks();
    w.AllWordTextLabel(0).Move(855 * r, 140 * r);
    for (int k = 1; k <= w.AllWordCount; ++k) {
        PlaceProseLabel(k, 360 * r);
        platform::Label& label = w.AllWordTextLabel(k);
        const platform::Label& prev = w.AllWordTextLabel(k - 1);
        if (prev.Caption().contains(kParagraphMark))
            label.Move(w.AllWordTextLabel(1).Left(), prev.Top() + label.Height() + 60 * r);
        Underline(k);
        if (IsClosingLabel(label))
            label.SetVisible(false);
    }
    w.words.SetWordTop();
    ShowTip();
}

// The speaker labels stand in a column left of the text, the pictures 90 further left.
void TextView::ProsePictureLayout()
{
    const double r = w.DpiRatio;
    w.LessonImageIndex = 0;
    w.PictureFileNum = 0;
    w.CharLabelIndex = 0;
    for (int i = 1; i <= w.LessonImage.UBound(); ++i) {
        w.LessonImage(i).SetVisible(false);
        w.LessonImage(i).LoadPicture(QString());
    }
    for (int i = 1; i <= w.CharLabel.UBound(); ++i)
        w.CharLabel(i).SetVisible(false);
    HideSentenceMarks();
    platform::Label& templ = w.AllWordTextLabel(0);
    const double left = RightOf(w.CharLabel(1)) + 30 * r + w.MaxCharWidth;
    templ.Move(left, 140 * r);
    w.LessonImage(0).SetLeft(left - 90 * r);
    const double margin = left + templ.Width();
    for (int k = 1; k <= w.AllWordCount; ++k) {
        PlaceProseLabel(k, margin);
        platform::Label& label = w.AllWordTextLabel(k);
        if (IsClosingLabel(label))
            ProseSpeakerLabel(k);
        if (w.AllWordTextLabel(k - 1).Caption().contains(kParagraphMark))
            ProseParagraph(k);
        Underline(k);
        if (IsClosingLabel(label))
            label.SetVisible(false);
    }
    w.words.SetWordTop();
    ShowTip();
    PlacePictureBelowText();
    if (w.CurrentBook == ProseBook(22) && w.LessonIndex % 2 == 0)
        ShiftSecondSentence();
}

// The speaker label of the sentence that ends at k, centred on that sentence's first line.
void TextView::ProseSpeakerLabel(int k)
{
    const double r = w.DpiRatio;
    int j = k - 1;
    while (j > 0 && !IsClosingLabel(w.AllWordTextLabel(j)))
        --j;
    platform::Label& speaker = w.CharLabel(++w.CharLabelIndex);
    speaker.SetTop(w.AllWordTextLabel(1).Height() / 2 - speaker.Height() / 2 + w.AllWordTextLabel(j + 1).Top() - 15 * r);
    speaker.SetVisible(true);
}

// A paragraph begins at k: a picture slot between the paragraphs, shown when the record asks for
// a picture and its file can be read; the paragraph starts below it, or after a gap (wider after
// a heading) when there is no picture.
void TextView::ProseParagraph(int k)
{
    const double r = w.DpiRatio;
    platform::Label& label = w.AllWordTextLabel(k);
    const platform::Label& prev = w.AllWordTextLabel(k - 1);
    const int slot = ++w.LessonImageIndex;
    w.LessonImage.Load(slot);
    platform::Image& picture = w.LessonImage(slot);
    picture.SetTop(label.Top() + label.Height() + 60 * r);
    const bool shown = prev.Caption().contains(kPictureMark) && LoadLessonPicture(slot);
    label.SetLeft(w.AllWordTextLabel(1).Left());
    if (shown)
        label.SetTop(BottomOf(picture) + 60 * r);
    else
        label.SetTop(prev.Top() + label.Height() + (prev.Caption().contains(kHeadingMark) ? 150 : 90) * r);
}

// Pictures are read in text order, 1.gif, 2.gif … of the lesson's folder. A file that is missing
// or cannot be read leaves its slot as one without a picture.
bool TextView::LoadLessonPicture(int slot)
{
    const int number = ++w.PictureFileNum;
    platform::Image& picture = w.LessonImage(slot);
    picture.SetLeft(w.LessonImage(0).Left());
    picture.LoadPicture(ProgramPath(QStringLiteral("\\Picture\\") + QString::number(w.LessonIndex) + u'\\'
                                    + QString::number(number) + QStringLiteral(".gif")));
    const bool loaded = !picture.Picture().isNull();
    picture.SetVisible(loaded);
    return loaded;
}

void TextView::PlacePictureBelowText()
{
    const double r = w.DpiRatio;
    const int slot = ++w.LessonImageIndex;
    w.LessonImage.Load(slot);
    w.LessonImage(slot).SetTop(w.AllWordTextLabel(w.AllWordCount).Top() + w.AllWordTextLabel(1).Height() + 60 * r);
    const bool wanted = w.AllWordTextLabel(w.AllWordCount).Caption().contains(kPictureMark);
    if (!wanted || !LoadLessonPicture(slot)) {
        w.LessonImage(slot).LoadPicture(QString());
        w.LessonImage(slot).SetVisible(false);
    }
}

// In the even lessons of one course sentence 2 begins at the speaker column's left edge.
void TextView::ShiftSecondSentence()
{
    int i = 1;
    while (i <= w.AllWordCount && !w.AllWordTextLabel(i).Caption().contains(u'#'))
        ++i;
    if (i >= w.AllWordCount)
        return;
    const double d = w.AllWordTextLabel(i + 1).Left() - w.CharLabel(1).Left();
    for (int k = i + 1; k <= w.AllWordCount; ++k) {
        platform::Label& label = w.AllWordTextLabel(k);
        label.SetLeft(label.Left() - d);
        platform::LineElement line = w.AllWordLine(k);
        line.SetEnds(line.X1() - d, line.Y1(), line.X2() - d, line.Y2());
        if (label.Caption().contains(u'#'))
            break;
    }
}

// A first sentence whose record carries the heading mark stands as a bold title, centred over
// the text.
void TextView::ShowTip()
{
    if (!w.BasicLabel(1).Caption().contains(kHeadingMark))
        return;
    const int last = std::min(100, w.AllWordCount);
    int i = 1;
    while (i <= last && !w.AllWordTextLabel(i).Caption().contains(u'#'))
        ++i;
    if (i > last)
        return;
    platform::Label& templ = w.AllWordTextLabel(0);
    const double W0 = templ.Width();
    const int a = w.CurrentBook == ProseBook(1) ? 5 : 3;
    qint64 half = 0, titleHalf = 0;
    IntDiv(w.AllWordMainPicture.Width(), 2, half);
    IntDiv(w.AllWordTextLabel(i).Left() - w.AllWordTextLabel(1).Left(), 2, titleHalf);
    templ.SetLeft(double(half) - double(titleHalf) - W0 - a * W0);
    for (int k = 1; k <= i; ++k) {
        platform::Label& label = w.AllWordTextLabel(k);
        label.SetFontBold(true);
        label.SetLeft(RightOf(w.AllWordTextLabel(k - 1)));
        Underline(k);
    }
}

void TextView::NoTip()
{
    platform::Label& templ = w.AllWordTextLabel(0);
    templ.SetLeft((w.SenIndexCheck == 1 ? 570 : 510) * w.DpiRatio - templ.Width());
    int i = 1;
    while (i <= 100 && i <= w.AllWordTextLabel.UBound() && w.AllWordTextLabel(i).FontBold())
        ++i;
    for (int k = 1; k < i; ++k) {
        platform::Label& label = w.AllWordTextLabel(k);
        label.SetFontBold(false);
        label.SetLeft(RightOf(w.AllWordTextLabel(k - 1)));
        Underline(k);
    }
}
