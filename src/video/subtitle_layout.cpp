#include "video/video.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "words/controls.h"

namespace {
// Only a piece ending in a letter may open a new line: a blank, a punctuation mark or a digit
// stays at the end of the line it follows.
bool MayStartLine(const QString& caption)
{
    if (caption.isEmpty())
        return false;
    const QChar c = caption.back().toLower();
    return c >= u'a' && c <= u'z';
}

// The English pieces in lines of about equal width, each line starting at the same left edge and
// the block centred in the bar.
void LayPieces(Form15& bar, int n, double lineWidth)
{
    const double barWidth = bar.Width();
    qint64 lines = 0;
    if (!IntDiv(lineWidth, barWidth, lines))
        return;
    lines += 1;
    platform::Label& first = bar.Label1(Form15::kFirstWord);
    const bool oneLine = lineWidth < barWidth;
    first.SetLeft(oneLine ? barWidth / 2 - lineWidth / 2 : barWidth / 2 - (lineWidth / double(lines)) / 2);
    for (int i = Form15::kFirstWord + 1; i <= n; ++i) {
        platform::Label& piece = bar.Label1(i);
        const platform::Label& before = bar.Label1(i - 1);
        piece.Move(before.Left() + before.Width(), before.Top());
        if (oneLine)
            continue;
        const double right = piece.Left() + piece.Width() - first.Left();
        if (MayStartLine(piece.Caption()) && right > (lineWidth + piece.Width()) / double(lines))
            piece.Move(first.Left(), before.Top() + before.Height());
    }
}

// The Chinese line under the pieces, wrapped into as many lines as the bar's width needs, with
// two characters of room to spare.
void LayChineseLine(Form1& w, Form15& bar, const platform::Label& last)
{
    platform::Label& line = bar.Label2;
    const platform::Label& measure = w.Label1(kSubtitleChineseFontLabel);
    const double barWidth = bar.Width();
    line.SetAutoSize(true);
    const double natural = line.Width();
    qint64 lines = 0;
    if (natural > barWidth && IntDiv(natural, barWidth, lines)) {
        lines += 1;
        line.SetAutoSize(false);
        line.SetHeight(double(lines) * measure.Height());
        line.SetWidth((natural + measure.Width()) / double(lines));
    }
    line.Move(barWidth / 2 - line.Width() / 2, last.Top() + last.Height() + 30 * w.DpiRatio);
}

// The bar's bottom edge lies on the video's: the video window's, or the video area's with the
// backup engine.
void DockBar(Form1& w, Form15& bar)
{
    if (w.Option3.Value()) {
        bar.Move(w.Left() + w.VideoModePicture.Left() + w.Picture8.Left(),
                 w.Top() + w.VideoModePicture.Top() + w.Picture8.Top() + w.Picture8.Height() - bar.Height());
        return;
    }
    if (const VideoForm* video = app().VideoForm.IfLoaded())
        bar.Move(video->Left(), video->Top() + video->Height() - bar.Height());
}
}  // namespace

void Video::xdp()
{
    Form15& bar = app().Form15();
    const int n = w.SenWordCount;
    if (n < 1 || !bar.Label1.Exists(n))
        return;
    LayPieces(bar, n, w.SubtitleWidth);
    for (int i = Form15::kFirstWord; i <= n && w.VideoEnglishCheck == 1; ++i)
        bar.Label1(i).SetVisible(true);
    const platform::Label& last = bar.Label1(n);
    LayChineseLine(w, bar, last);
    const double r = w.DpiRatio;
    const double height = w.VideoChineseCheck == 1 ? bar.Label2.Top() + bar.Label2.Height() + 160 * r
                                                   : last.Top() + last.Height() + 235 * r;
    bar.SetHeight(height);
    DockBar(w, bar);
}
