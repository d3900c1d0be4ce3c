/*
 * Sets up the lesson's controls in two methods: one prepares element 0 of the per-sentence and
 * per-token arrays, the other puts the result panels, their labels, bars and icons in place.
 * Nothing of a lesson is filled in here; CountLessonMarks, FillDictationStrip and FillTitleLabels
 * do that later and find their controls by element number. Numbers that have a name in
 * lesson/controls.h must therefore agree with it. A panel is loaded before anything that stands on
 * it.
 */
#include "app/form1.h"
#include "lesson/panel_elements.h"

namespace {
// The container is set before the move because left and top count from the container's own corner.
// The element stays hidden, as it belongs to no sentence or token.
template <class T>
void Place(T& templ, platform::Container& container, double left, double top)
{
    templ.SetContainer(&container);
    templ.Move(left, top);
    templ.SetVisible(false);
}

// The transparent back lets the page show behind the text. With autoSize the label follows its
// caption and font, and PlaceFirstRow uses such a height to centre the speaker icon on the first
// token.
void LabelLook(platform::Label& label, const QString& font, float size, bool autoSize)
{
    label.SetFontName(font);
    label.SetFontSize(size);
    label.SetAutoSize(autoSize);
    label.SetBackStyle(platform::vbTransparent);
    label.SetForeColor(platform::vbBlack);
}
}  // namespace

// The templates of the per-sentence controls and of the full-text tokens: hidden element 0 of
// each array, placed on its page; the loader's elements copy them.
void Form1::DesignLessonControls()
{
    const QString english = QStringLiteral("Arial"), chinese = QStringLiteral("宋体");
    // These labels serve as storage: their captions are set and read back as text, so they stay
    // hidden and keep their size whatever the caption's length.
    for (platform::Label* data : {&BasicLabel(0), &Label2(0), &SenCountLabel, &WordCountLabel, &WriteCountLabel,
                                  &BookLessonCountLabel}) {
        data->SetVisible(false);
        data->SetAutoSize(false);
    }
    List3.SetVisible(false);
    List5.SetVisible(false);
    // FillListenChoiceList starts each entry with its length padded to three digits, so sorting as
    // text also sorts by length: "[007]" comes before "[012]", where a bare 7 would come after 12.
    List5.SetSorted(true);

    Place(EnglishTextLabel(0), MainPicture, 600, 0);
    LabelLook(EnglishTextLabel(0), english, 12, true);
    // The box has the label's place, font and size and no border, so that both show the English
    // alike. Locked keeps the text selectable but not editable.
    Place(Text2(0), MainPicture, 600, 0);
    Text2(0).SetBorderStyle(0);
    Text2(0).SetLocked(true);
    Text2(0).SetFontName(english);
    Text2(0).SetFontSize(12);
    for (platform::Label* line : {&ChineseTextLabel(0), &ChinesePointLabel(0)}) {
        Place(*line, MainPicture, 600, 0);
        LabelLook(*line, chinese, 10.5f, true);
    }
    Place(SenLine.Template(), MainPicture, 0, 0);
    SenLine.Template().SetBorderColor(platform::RGB(1, 76, 182));
    Place(HornImage(0), MainPicture, 240, 0);

    Place(NoteImage(0), AllWordMainPicture, 0, 0);
    Place(KeyImage(0), AllWordMainPicture, 0, 0);
    // The left edge is read again later: PlaceFirstRow puts the first number at this value less 75
    // times the DPI ratio, so 330 gives 255 at a ratio of 1.
    Place(SenNumLabel(0), AllWordMainPicture, 330, 0);
    LabelLook(SenNumLabel(0), english, 9, true);
    Place(AllVoiceImage(0), AllWordMainPicture, 60, 0);
    Place(AllChineseLabel(0), AllWordMainPicture, 480, 0);
    LabelLook(AllChineseLabel(0), chinese, 10.5f, true);
    Place(CharLabel(0), AllWordMainPicture, 480, 0);
    LabelLook(CharLabel(0), english, 12, true);
    // The timeline cell skips LabelLook, whose transparent back would keep the grey from being
    // painted.
    Place(Label3(0), VideoModePicture, 0, 0);
    Label3(0).SetBackColor(platform::RGB(200, 200, 200));

    Place(AllWordTextLabel(0), AllWordMainPicture, 480, 0);
    LabelLook(AllWordTextLabel(0), english, 12, true);
    AllWordTextLabel(0).SetMousePointer(platform::vbCustom);
    Place(AllWordLine.Template(), AllWordMainPicture, 0, 0);
    AllWordLine.Template().SetBorderColor(platform::RGB(1, 76, 182));
    AllWordLine.Template().SetBorderWidth(2);
}

// The result panels the loader fills: the three test panels with their bars, the dictation strip,
// the exam panel and the title labels of the panels.
void Form1::DesignLessonPanels()
{
    LoadOnPanel(Picture7, {72}, CurrentWordModePicture, true);
    LoadOnPanel(Picture7, {78}, VoiceModePicture, true);
    LoadOnPanel(Picture7, {83}, ClickWordModePicture, true);
    // The dictation strip is a panel of the window over the dictation screens, placed in window
    // twips from the sentence panel's place; inside the sentence panel it stood behind them.
    LoadOnPanel(Picture7, {27}, *this, true);
    LoadOnPanel(Picture7, {84}, AllWordModePicture, false);
    // The bars nest three deep: panel, track, fill. Each fill is a child of its track, so its left
    // edge is measured from the track and not from the panel.
    LoadOnPanel(Picture7, {76}, Picture7(72), true);
    LoadOnPanel(Picture7, {77}, Picture7(76), true);
    LoadOnPanel(Picture7, {79}, Picture7(78), true);
    LoadOnPanel(Picture7, {80}, Picture7(79), true);
    LoadOnPanel(Picture7, {87}, Picture7(83), true);
    LoadOnPanel(Picture7, {88}, Picture7(87), true);
    LoadOnPanel(Label1, {310, 314, 299, 312, 303, 262}, Picture7(72), true);
    LoadOnPanel(Label1, {339, 327, 334, 340, 322, 330}, Picture7(78), true);
    LoadOnPanel(Label1, {365, 353, 360, 366, 348, 356, 344}, Picture7(83), true);
    LoadOnPanel(Label1, {27, 296, 297, 305, 306, 307, 316}, Picture7(27), true);
    LoadOnPanel(Label1, {371, 391, 376, 383, 379, 389}, Picture7(84), true);
    LoadOnPanel(Label1, {294}, OrderModePicture, true);
    LoadOnPanel(Label1, {13}, TextModePicture, true);
    LoadOnPanel(Label1, {1}, AllWordModePicture, true);
    LoadOnPanel(Label1, {45}, VideoModePicture, true);
    LoadOnPanel(IconImage, {34}, Picture7(72), false);
    LoadOnPanel(IconImage, {62}, Picture7(78), false);
    LoadOnPanel(IconImage, {74, 75}, Picture7(83), false);
    LoadOnPanel(IconImage, {26, 36}, Picture7(27), false);
    LoadOnPanel(IconImage, {59}, OrderModePicture, false);
    // The dictation bar nests in the same way, with ProgressPicture as the track and WidthPicture
    // as the fill. Both get their containers before the moves below.
    ProgressPicture.SetContainer(&Picture7(27));
    WidthPicture.SetContainer(&ProgressPicture);
    // Each fill is as wide as its track and starts wholly to the left of it. The counters move it
    // to track width times the share done, less the fill's width: 5 of 20 gives 750 - 3000 =
    // -2250, leaving 750 over the track, and a finished test gives 0. Unequal widths would need
    // another starting place here.
    Picture7(76).Move(0, 0, 3000, 120);
    Picture7(77).Move(-3000, 0, 3000, 120);
    Picture7(79).Move(0, 0, 3000, 120);
    Picture7(80).Move(-3000, 0, 3000, 120);
    Picture7(87).Move(0, 0, 3000, 120);
    Picture7(88).Move(-3000, 0, 3000, 120);
    ProgressPicture.Move(0, 0, 3000, 120);
    WidthPicture.Move(-3000, 0, 3000, 120);
    for (int i : {296, 303, 322, 348, 294})
        Label1(i).SetCaption(QStringLiteral("[第 遍]"));
    // CountLessonMarks shows the first three of these once every item is answered, and
    // FillDictationStrip does the same for 297.
    for (int i : {262, 330, 356, 297})
        Label1(i).SetCaption(QStringLiteral("再次测试"));
    Label1(391).SetCaption(QStringLiteral("次考试"));
}

