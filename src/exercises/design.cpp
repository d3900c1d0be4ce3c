#include "app/floating_panels.h"
#include "app/form1.h"
#include "exercises/panel_design.h"
#include "platform/color.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

namespace {
// The two frames of the exam centre (Frame1) and its first caption (ResultCaptionLabel).
constexpr int kExamCourseFrame = 20;
constexpr int kExamSubjectsFrame = 21;
constexpr int kFirstExamCaption = 41;

// The exam centre's fixed captions, one element of ResultCaptionLabel each from 41 on.
class ExamCaptions
{
public:
    explicit ExamCaptions(Form1& f) : f(f) {}
    platform::Label& Add(platform::Container& in, const char* text, double left, double top)
    {
        f.ResultCaptionLabel.Load(next_);
        platform::Label& label = f.ResultCaptionLabel(next_++);
        platform::PlaceLabel(label, in, QString::fromUtf8(text), left, top, QStringLiteral("宋体"));
        label.SetVisible(true);
        return label;
    }

private:
    Form1& f;
    int next_ = kFirstExamCaption;
};

// A frame of the exam centre with its bold title at its top left.
platform::Frame& TitledFrame(Form1& f, ExamCaptions& captions, int index, platform::Container& in, const char* title,
                             double top)
{
    f.Frame1.Load(index);
    platform::Frame& frame = f.Frame1(index);
    frame.SetContainer(&in);
    frame.SetBackColor(platform::RGB(255, 255, 225));
    frame.Move(150, top, 4500, 1230);
    frame.SetVisible(true);
    captions.Add(frame, title, 120, 60).SetFontBold(true);
    return frame;
}

// "考试课程": the lesson, the course and the ordinal of the lesson's next exam.
void DesignExamCourse(Form1& f, ExamCaptions& captions, platform::Container& centre)
{
    platform::Frame& course = TitledFrame(f, captions, kExamCourseFrame, centre, "考试课程", 450);
    captions.Add(course, "课程：", 150, 300);
    PanelLabel(f, kExamLessonTitle, course, QString(), 750, 300);
    captions.Add(course, "书本：", 150, 600);
    PanelLabel(f, kExamCourse, course, QString(), 750, 600);
    captions.Add(course, "次数：", 150, 900);
    captions.Add(course, "第", 750, 900);
    PanelLabel(f, kExamNumber, course, QStringLiteral("1"), 930, 900);
    PanelLabel(f, kExamNumberCaption, course, QStringLiteral("次考试"), 1050, 900);
}

// "考试科目": the five tests in their order with their shares of the mark.
void DesignExamSubjects(Form1& f, ExamCaptions& captions, platform::Container& centre)
{
    platform::Frame& subjects = TitledFrame(f, captions, kExamSubjectsFrame, centre, "考试科目", 1800);
    const struct { const char* test; double left, top; } rows[] = {
        {"1.词义选择（分值10%）", 150, 300}, {"2.填空练习（分值10%）", 2400, 300},
        {"3.听译练习（分值20%）", 150, 600}, {"4.句子排序（分值30%）", 2400, 600},
        {"5.听写测试（分值30%）", 150, 900}};
    for (const auto& row : rows)
        captions.Add(subjects, row.test, row.left, row.top);
}
}  // namespace

// "考试中心" with the lesson's exam state, its tests and links, the exam banner with its quit
// label, and the hidden holder of the menu state an exam keeps.
void Form1::DesignExercisesControls()
{
    platform::PictureBox& centre = FloatingPanel(*this, kExamCentre, 4800, 4500);
    ExamCaptions captions(*this);
    captions.Add(centre, "考试中心", 150, 120).SetFontBold(true);
    PanelButton(*this, kExamCentreClose, centre, QStringLiteral("×"), 4455, -15, 330);
    DesignExamCourse(*this, captions, centre);
    DesignExamSubjects(*this, captions, centre);
    captions.Add(centre, "考试流程：", 150, 3210);
    PanelButton(*this, kExamStartButton, centre, QStringLiteral("开始测试"), 1200, 3150, 1200);
    captions.Add(centre, "完成情况：", 150, 3630);
    PanelLabel(*this, kExamDone, centre, QStringLiteral("未完成"), 1200, 3630);
    captions.Add(centre, "考试得分：", 2400, 3630);
    PanelLabel(*this, kExamScore, centre, QString(), 3450, 3630);
    PanelLabel(*this, kExamSaveLink, centre, QStringLiteral("保存"), 4050, 3630);
    PanelButton(*this, kExamScoresButton, centre, QStringLiteral("查看成绩"), 150, 3990, 1200);
    PanelLabel(*this, kExamScoresLink, centre, QStringLiteral("查看成绩"), 1500, 4050);
    PanelLabel(*this, kExamSaveToListLink, centre, QStringLiteral("保存成绩到列表"), 2550, 4050);
    for (int k : {kExamSaveLink, kExamSaveToListLink, kExamScoresLink}) {
        Label1(k).SetForeColor(platform::RGB(0, 0, 255));
        Label1(k).SetMousePointer(platform::vbCustom);
    }

    platform::PictureBox& banner = FloatingPanel(*this, kExamBanner, 1500, 330);
    PanelLabel(*this, kExamBannerCaption, banner, QStringLiteral("考试模式"), 90, 60);
    PanelLabel(*this, kExamLeaveLink, banner, QStringLiteral("×"), 1200, 60);
    Label1.Load(kExamMenuState);
    Label1(kExamMenuState).SetCaption(QStringLiteral("0"));
    Label1(kExamMenuState).SetVisible(false);
}

void DesignExercisePanels(Form1& f)
{
    DesignFillInPanel(f);
    DesignOrderingPanel(f);
    DesignRecallPanel(f);
}
